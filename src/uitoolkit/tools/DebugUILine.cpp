/*
 * On a mouse press, logs the name and path of the current event system's object if the pointer is
 * over the interface; it does nothing while isCheckPointOverGameObject is off.
 */
#include "uitoolkit/tools/DebugUILine.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Input.h"
#include "engine/ui/events/EventSystem.h"

namespace helvon {

void DebugUILine::OnUpdate() {
    if (!isCheckPointOverGameObject || !Input::GetMouseButtonDown()) return;
    // This test comes first because the branch below uses Current() without a check.
    if (!EventSystem::Current()) {
        Log::Info("The scene has no event system.");
    } else if (EventSystem::IsPointerOverObject()) {
        Log::Write(LogType::Log, EventSystem::Current()->Name(), EventSystem::Current()->Path());
    }
}

REFLECT(DebugUILine::DebugUILineMode) {
    type.values({"Off", "RuntimeAndEditor", "EditorOnly"});
}

REFLECT(DebugUILine, Component) {
    type.field("color", &DebugUILine::color, Content)
        .field("isCheckPointOverGameObject", &DebugUILine::isCheckPointOverGameObject, Content)
        .field("debugMode", &DebugUILine::debugMode, Content);
}

}  // namespace helvon
