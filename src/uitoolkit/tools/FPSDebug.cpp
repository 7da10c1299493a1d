/*
 * Averages the frame rate over windows of at least one second in OnUpdate; OnGUI draws the latest
 * result.
 */
#include "uitoolkit/tools/FPSDebug.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Gui.h"
#include "shell/util/Util.h"

namespace helvon {

void FPSDebug::OnUpdate() {
    constexpr float kWindowSeconds = 1;
    time_ += Time::DeltaTime();
    // With 75 frames in 1.25 seconds the text becomes "60". The frame that closes a window is
    // counted in the next.
    if (time_ >= kWindowSeconds) {
        fpsStr = fmt::format("{}", frames_ / time_);
        time_ = frames_ = 0;
    }
    ++frames_;
}

void FPSDebug::OnGUI() {
    const float left = Screen::Size().x - 150;
    Gui::Label({left, 45, 100, 200}, fpsStr, {.fontSize = 30, .textColor = Color::Black()});
    if (Gui::Button({left, 180, 150, 100}, "切换场景")) Util::CallMethod("MainSceneManager", "ChangeMainSceneType");
}

REFLECT(FPSDebug, Component) {
    type.exported();
}

}  // namespace helvon
