/*
 * Draws five square buttons in OnGUI: the first clears memory through Util, the others call a
 * function of the Lua module "CacheTool" by name.
 */
#include "resources/Release.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/graphics/Gui.h"
#include "shell/util/Util.h"

namespace helvon {
namespace {

struct CacheButton {
    float left;
    float top;
    const char* caption;
    const char* luaFunction;
};

constexpr float kSide = 100;
// Buttons are 100 wide and 10 apart, hence the offsets 100, 210 and 320. The function names must
// match those in Lua.
constexpr CacheButton kCacheButtons[] = {
    {210, 100, "创建所有角色", "LoadAllRole"},
    {320, 100, "创建所有光效", "LoadAllEffect"},
    {210, 210, "销毁所有角色", "ReleaseAllRole"},
    {320, 210, "销毁所有光效", "ReleaseAllEffect"},
};

}  // namespace

void Release::OnGUI() {
    if (Gui::Button({100, 100, kSide, kSide}, "清理")) Util::ClearMemory();
    for (const CacheButton& button : kCacheButtons) {
        if (Gui::Button({button.left, button.top, kSide, kSide}, button.caption))
            Util::CallMethod("CacheTool", button.luaFunction);
    }
}

REFLECT(Release, Component) {}

}  // namespace helvon
