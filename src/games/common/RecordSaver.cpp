/*
 * Writes through a guarded callback, held back while any WholeChange is open.
 */
#include "games/common/RecordSaver.h"

#include "engine/core/Guard.h"

namespace helvon {

RecordSaver::WholeChange::WholeChange(RecordSaver& saver)
    : saver_(saver), exceptionsAtStart_(std::uncaught_exceptions()) {
    ++saver_.openChanges_;
}

RecordSaver::WholeChange::~WholeChange() {
    --saver_.openChanges_;
    // A change left by an exception is not saved here. Nested changes write only when the
    // outermost ends.
    if (std::uncaught_exceptions() == exceptionsAtStart_) saver_.Save();
}

void RecordSaver::Save() const {
    if (openChanges_ == 0) Guard(write_);
}

}  // namespace helvon
