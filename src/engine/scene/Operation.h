#pragma once

#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "engine/reflect/Object.h"

namespace helvon {

// Work that ends in a later frame: a scene change, a load, a request. Only the main thread touches it.
class Operation : public Object {
public:
    bool IsDone() const { return isDone_; }
    // From 0 to 1.
    float Progress() const { return isDone_ ? 1 : progress_; }
    // Why it failed; empty if it has not.
    const std::string& Failure() const { return failure_; }

    void SetProgress(float progress) { progress_ = progress; }
    void Finish(std::string failure = "") {
        failure_ = std::move(failure);
        isDone_ = true;
    }

private:
    bool isDone_ = false;
    float progress_ = 0;
    std::string failure_;
};

// co_await Done(operation);
inline Wait Done(std::shared_ptr<const Operation> operation) {
    return Until([operation = std::move(operation)] { return operation->IsDone(); });
}

}  // namespace helvon
