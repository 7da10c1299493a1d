/*
 * Lets Lua poll an operation's completion, progress and failure text, without a setter for any.
 */
#include "engine/scene/Operation.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

REFLECT(Operation, Object) {
    type.property("isDone", &Operation::IsDone, Lua)
        .property("progress", &Operation::Progress, Lua)
        .property("error", &Operation::Failure, Lua);
}

}  // namespace helvon
