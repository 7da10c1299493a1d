#pragma once

#include <cstdint>
#include <optional>

namespace helvon {

// How often this thread has called operator new. Nothing under a sanitizer, which has to keep that operator.
std::optional<int64_t> AllocationCount();

}  // namespace helvon
