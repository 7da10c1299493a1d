#pragma once

#include "games/common/CappedPool.h"

namespace helvon::jovara {

// The game's pool of piece views: the play screen's holds 30, the tutorial's 8.
using ObjectPool = CappedPool;

}  // namespace helvon::jovara
