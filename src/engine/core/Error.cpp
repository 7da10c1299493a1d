/*
 * Keeps the throw for a bad index outside the At template.
 */
#include "engine/core/Error.h"

namespace helvon {

void ThrowOutOfRange(int64_t index, size_t size) {
    throw Error("index {} is out of range for a list of {}", index, size);
}

}  // namespace helvon
