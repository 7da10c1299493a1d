/*
 * Places a copy of the shared template under the frame once, when the component is created. A
 * missing frame or template is logged and nothing is placed.
 */
#include "uitoolkit/buttons/ClickScreenCloseTool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "resources/ResourceManager.h"
#include "shell/lua/LuaHelper.h"

namespace helvon {

void ClickScreenCloseTool::OnCreate() {
    if (!frame) return Log::Error("ClickScreenCloseTool 的 frame 为空, GameObject:{}", GetObject().Name());
    const float below = frame->GetTransform().SizeDelta().y * 0.5F + kGap;
    const Ref<ResourceManager> resources = LuaHelper::GetResManager();
    const Ref<SceneObject> shared = resources ? resources->GetCommonPrefab("clickscreenclose") : nullptr;
    if (!shared) return Log::Error("ClickScreenCloseTool: the template clickscreenclose is not loaded");
    const Ref<SceneObject> hint = shared->Instantiate(&frame->GetTransform());
    // A frame 800 high gives 400 + 100, so y is -500; one 1200 high gives 700, which is cut to
    // 620, so y is -620.
    hint->GetTransform().SetLocalPosition({0, -std::min(below, kDeepest), 0});
}

REFLECT(ClickScreenCloseTool, Component) {
    type.field("frame", &ClickScreenCloseTool::frame, Content | Lua);
}

}  // namespace helvon
