/*
 * Keeps a count per translation id in a service of the current world, which the static Use feeds
 * and the button's report reads. Writing a report does not reset the counts, so a later one
 * includes the earlier uses.
 */
#include "shell/text/LocalizationTool.h"

#include "engine/core/Files.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Gui.h"
#include "platform/Settings.h"
#include "shell/util/ServiceField.h"

namespace helvon {
namespace {

constexpr int kLastCountedId = 29999;
constexpr Rect kButton = {100, 100, 100, 100};

struct TranslationUses : Service {
    OrderedMap<int, int> TranslateIDUse;
};

OrderedMap<int, int>& Uses() {
    return World::Current().Get<TranslationUses>().TranslateIDUse;
}

}  // namespace

void LocalizationTool::Use(int id) {
    // Id 29999 is counted, 30000 is not.
    if (id <= kLastCountedId) ++Uses()[id];
}

std::string LocalizationTool::WriteReport() {
    std::string report;
    for (const auto& [id, count] : Uses()) report += fmt::format("ID:{},  使用次数:{}\n", id, count);
    // The time runs to the second, so reports written in different seconds get their own files. It
    // has dots because Windows allows no colon in a file name.
    std::string file = fmt::format("{}/Editor/LocalizationTool/运行Use{}.txt", Settings::Current().home,
                                   Time::Now().Format("%Y-%m-%d %H.%M.%S"));
    WriteFile(file, report);
    return file;
}

void LocalizationTool::OnGUI() {
    if (Gui::Button(kButton, "记录翻译表使用")) WriteReport();
}

REFLECT(LocalizationTool, Component) {
    ServiceField<&TranslationUses::TranslateIDUse>(type, "TranslateIDUse");
    type.method("Use", &LocalizationTool::Use, Lua);
}

}  // namespace helvon
