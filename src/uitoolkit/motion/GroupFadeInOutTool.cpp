/*
 * Drives the alpha of two groups from one four-stage cycle that is kept as a service of the world.
 * Each fading component reads the cycle in OnUpdate, sets its graphics and then calls UpdateTime.
 * The cycle thus moves on only while some component is fading or a script calls UpdateTime.
 */
#include "uitoolkit/motion/GroupFadeInOutTool.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Graphic.h"

namespace helvon {
namespace {

constexpr float TIME_INOUT = 0.5F;
constexpr float TIME_STAY = 1.5F;

// The first group fades in, stays, fades out and stays away.
constexpr struct Stage {
    float length;
    float fromAlpha;
    // A full round takes 0.5 + 1.5 + 0.5 + 1.5 = 4 seconds.
    float toAlpha;
} kStages[] = {{TIME_INOUT, 0, 1}, {TIME_STAY, 1, 1}, {TIME_INOUT, 1, 0}, {TIME_STAY, 0, 0}};

struct FadeCycle : Service {
    size_t stage = 0;
    float stageStart = 0;
    float elapsed = 0;
};

void SetAlpha(const std::vector<Ref<Graphic>>& group, float alpha) {
    for (const Ref<Graphic> graphic : group) {
        // Destroyed graphics are skipped, and inactive ones keep the alpha they had.
        if (graphic && graphic->GetObject().IsActiveSelf()) graphic->SetAlpha(alpha);
    }
}

}  // namespace

void GroupFadeInOutTool::UpdateTime() {
    auto& cycle = World::Current().Get<FadeCycle>();
    if (cycle.elapsed > kStages[cycle.stage].length) {
        cycle.stage = (cycle.stage + 1) % std::size(kStages);
        cycle.stageStart = Time::GameTime();
    }
    // Derived from the clock, not added up, so several components calling this in one frame do not
    // speed up the cycle.
    cycle.elapsed = Time::GameTime() - cycle.stageStart;
}

void GroupFadeInOutTool::FadeInOut(bool isStart) {
    isFading_ = isStart;
    if (isStart) return;
    SetAlpha(Group1, 1);
    SetAlpha(Group2, 1);
}

void GroupFadeInOutTool::OnStart() {
    // Keeps a FadeInOut(true) that came before the start, even when playAutomatically is off.
    isFading_ = isFading_ || playAutomatically;
}

void GroupFadeInOutTool::OnUpdate() {
    if (!isFading_) return;
    const auto& cycle = World::Current().Get<FadeCycle>();
    const Stage& stage = kStages[cycle.stage];
    // In the third stage, 0.125 of 0.5 seconds gives Group1 an alpha of 0.75 and Group2 one of
    // 0.25.
    const float alpha = Lerp(stage.fromAlpha, stage.toAlpha, cycle.elapsed / stage.length);
    SetAlpha(Group1, alpha);
    SetAlpha(Group2, 1 - alpha);
    UpdateTime();
}

REFLECT(GroupFadeInOutTool, Component) {
    type.field("Group1", &GroupFadeInOutTool::Group1, Content)
        .field("Group2", &GroupFadeInOutTool::Group2, Content)
        .field("playAutomatically", &GroupFadeInOutTool::playAutomatically, Content | Lua)
        .method("FadeInOut", &GroupFadeInOutTool::FadeInOut, Lua)
        .method("UpdateTime", &GroupFadeInOutTool::UpdateTime, Lua)
        // Scripts still call it; it has never done anything.
        .extension("AddGroup", [](GroupFadeInOutTool&, Ref<SceneObject>, const std::string&) {}, Lua);
}

}  // namespace helvon
