/*
 * Moves the bar by one step each frame and calls the listener after the bar has jumped back.
 */
#include "uitoolkit/lists/ZuBroadBarScroll.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"

namespace helvon {

void ZuBroadBarScroll::OnUpdate() {
    constexpr float kMargin = 160;
    Transform& bar = GetTransform();
    // A bar 3160 wide gives a third of 1000: once x falls below -2160, it is set to -1080.
    const float third = (bar.SizeDelta().x - kMargin) / 3;
    const float x = bar.AnchoredPosition().x - moveSpeed;
    const bool loops = x < -(2 * third + kMargin);
    bar.SetAnchoredPosition({loops ? -(third + kMargin / 2) : x, bar.AnchoredPosition().y});
    if (loops) mLuaFunction.Call();
}

REFLECT(ZuBroadBarScroll, Component) {
    type.field("moveSpeed", &ZuBroadBarScroll::moveSpeed, Content | Lua)
        .method("AddListener", &ZuBroadBarScroll::AddListener, Lua);
}

}  // namespace helvon
