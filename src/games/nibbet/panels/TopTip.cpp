/*
 * Registers the toast and logs lines that could not be shown.
 */
#include "games/nibbet/panels/TopTip.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"

namespace helvon::nibbet {

void TopTip::Unshown(const std::string& tip) {
    Log::Warning("no toast for: {}", tip);
}

REFLECT(TopTip, Toast) {}

}  // namespace helvon::nibbet
