#pragma once

#include <functional>

namespace helvon {

// Saves a record whenever it is asked to, except in the middle of a change that must reach the disk whole, such as a
// payment with its goods or a reward with its claimed mark:
//
//     const RecordSaver::WholeChange change(saver);
//     Pay(price);      // asks for a save
//     Grant(goods);    // and so does this; the one save comes when `change` ends
class RecordSaver {
public:
    // Always ends with a save, unless an exception cuts it short. Several may nest; none may span a task's wait.
    class [[nodiscard]] WholeChange {
    public:
        explicit WholeChange(RecordSaver& saver);
        ~WholeChange();
        WholeChange(const WholeChange&) = delete;
        WholeChange& operator=(const WholeChange&) = delete;

    private:
        RecordSaver& saver_;
        int exceptionsAtStart_;
    };

    explicit RecordSaver(std::function<void()> write) : write_(std::move(write)) {}

    void Save() const;

private:
    std::function<void()> write_;
    int openChanges_ = 0;
};

}  // namespace helvon
