#include "platform/Quality.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "engine/scene/World.h"

namespace helvon {
namespace {

struct QualityLevel : Service {
    int level = Quality::kHighest;
};

}  // namespace

int Quality::Level() {
    return World::Current().Get<QualityLevel>().level;
}

void Quality::SetLevel(int level) {
    World::Current().Get<QualityLevel>().level = std::clamp(level, 0, kHighest);
}

REFLECT(Quality) {
    type.property("level", &Quality::Level, &Quality::SetLevel, Lua);
}

}  // namespace helvon
