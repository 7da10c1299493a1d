#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Task.h"

namespace helvon {

// Owns the started tasks and resumes them, in the order in which they were started, when the frame loop says so.
class Scheduler {
public:
    enum class Moment { Update, FixedStep, EndOfFrame };

    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    ~Scheduler() { StopAll(); }

    // Takes the task over without running it, so that the caller can note the handle first. `where` names the task's
    // host in an exception record.
    std::shared_ptr<TaskChain> Adopt(Task task, std::function<std::string()> where);
    // Runs a task up to its next wait.
    static void Resume(TaskChain& chain);

    void ResumeDue(Moment moment);
    void StopAll();

private:
    bool IsDue(TaskChain& chain, Moment moment) const;

    const Clock& clock_;
    std::vector<std::shared_ptr<TaskChain>> chains_;
};

}  // namespace helvon
