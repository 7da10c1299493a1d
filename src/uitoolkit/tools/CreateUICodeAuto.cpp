/*
 * Generates source text for a panel, either a C++ component or a Lua script, from the list that
 * FindMarkedControls returns. Both generators walk that list once, collect the varying parts as
 * strings and set them into a class pattern. They rely on the order of the list: a node becomes a
 * local variable that later lookups name, so it has to come before them.
 */
#include "uitoolkit/tools/CreateUICodeAuto.h"

#include <fmt/format.h>

#include "engine/core/Files.h"
#include "engine/reflect/Json.h"
#include "uitoolkit/tools/MarkedControls.h"

namespace helvon {
namespace {

using namespace fmt::literals;
using Controls = std::vector<UIObjInfo>;

// The text goes through fmt, so a brace meant for the output is doubled and a single pair marks a
// value. Values put in are not scanned again, so braces in the finished lookups need no doubling.
constexpr const char* kComponentClass = R"(#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace helvon {{

class {class} : public Component {{
private:
    void OnCreate() override {{
        [[maybe_unused]] const Transform& transform = GetTransform();
{lookups}    }}

{fields}}};

REFLECT({class}, Component) {{}}

}}  // namespace helvon
)";

constexpr const char* kLuaScript = R"(--region {class}.lua
--Date
--标注代码用途

{class} = {{}}
local this = {class}

local transform = nil --根目录
local gameObject = nil --界面对象
local behaviour = nil

--启动事件--
function {class}.Awake(obj)
    gameObject = obj
    transform = obj.transform
    this.Init()
end

--初始化UI
function {class}.Init()
    behaviour = gameObject:GetComponent("LuaBehaviour")
{lookups}end

--销毁自身
function {class}.OnDestroy()
    transform = nil
    gameObject = nil
    behaviour = nil
end
{handlers}
--endregion
)";

// Every pattern gets all the values, and fmt ignores the named ones that it does not use. The
// class name may therefore stay empty for patterns without {class}.
std::string Fill(const char* pattern, const UIObjInfo& info, const std::string& className = "") {
    // A JSON string is a fit literal in both languages.
    return fmt::format(fmt::runtime(pattern), "field"_a = info.stFieldName, "type"_a = info.stUIObjType,
                       "root"_a = info.stRootUIObjName, "path"_a = WriteJson(info.stUIObjPath), "class"_a = className);
}

std::string ComponentClass(const Controls& controls, const std::string& className) {
    std::string fields;
    std::string lookups;
    for (const UIObjInfo& info : controls) {
        if (info.IsNode()) {
            lookups += Fill("\n        const Transform& {field} = {root}.Child<Transform>({path});\n", info);
        } else {
            // A Button with the field name "_Close" and the path "Top/_Close" gives the member
            // "Ref<Button> m_Close;" and the lookup "m_Close =
            // transform.Child<Button>("Top/_Close");".
            fields += Fill("    Ref<{type}> m{field};\n", info);
            lookups += Fill("        m{field} = {root}.Child<{type}>({path});\n", info);
        }
    }
    return fmt::format(fmt::runtime(kComponentClass), "class"_a = className, "fields"_a = fields,
                       "lookups"_a = lookups);
}

// Returns a pattern, not finished text, so the placeholders are still to be filled by Fill. Image
// and Text reach the last line, which uses the type as the component's name.
const char* LuaLookup(const UIObjInfo& info) {
    if (info.IsNode()) return "\n    local {field} = {root}:Find({path})\n";
    if (info.stUIObjType == "LayoutGroup") return "    this.{field} = PanleFindChild({root}, {path})\n";
    if (info.stUIObjType == "Button") {
        return "    local {field} = PanleFindChild({root}, {path})\n"
               "    --添加On_{field}事件监听\n"
               "    behaviour:AddClick({field}, this.On{field}, true)\n";
    }
    if (info.stUIObjType == "Toggle") {
        return "    this.is{field} = PanleFindChildComponent({root}, {path}, \"{type}\").isOn\n"
               "    local {field} = PanleFindChild({root}, {path})\n"
               "    behaviour:AddToggle({field}, this.OnIs{field}, {{}})\n";
    }
    return "    this.{field} = PanleFindChildComponent({root}, {path}, \"{type}\")\n";
}

std::string LuaScript(const Controls& controls, const std::string& className) {
    std::string lookups;
    std::string handlers;
    for (const UIObjInfo& info : controls) {
        lookups += Fill(LuaLookup(info), info);
        if (info.stUIObjType == "Button")
            handlers += Fill("\n--{field}事件\nfunction {class}.On{field}(go)\nend\n", info, className);
    }
    return fmt::format(fmt::runtime(kLuaScript), "class"_a = className, "lookups"_a = lookups, "handlers"_a = handlers);
}

}  // namespace

void CreateUICodeAuto::CreateAutoClass(enCreateCodeType createCodeType, const std::string& stCreateCodeFilePath,
                                       const SceneObject& transTarget, const std::string& stClassName) {
    if (stCreateCodeFilePath.empty()) return;
    // The two generators must keep the same signature, since one pointer holds either. Any type
    // but LuaScript gives the component class.
    const auto generate = createCodeType == enCreateCodeType::LuaScript ? &LuaScript : &ComponentClass;
    // The text is complete before ReplaceFile is called, so an error while the controls are
    // gathered leaves the file as it was.
    ReplaceFile(stCreateCodeFilePath, generate(FindMarkedControls(transTarget), stClassName));
}

}  // namespace helvon
