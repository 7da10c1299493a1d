/*
 * Listens for four update notices, keeps the text of the latest and draws it below a fixed block
 * of hints. Each notice overwrites the one before; nothing is queued.
 */
#include "shell/facade/AppView.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/graphics/Gui.h"
#include "shell/util/ValueText.h"

namespace helvon {
namespace {

constexpr Rect kMessagePlace = {10, 120, 960, 50};
constexpr float kHintHeight = 20;
constexpr GuiStyle kHintStyle = {.fontSize = 15};
constexpr std::array kHints = {
    "Developer view: the latest update notice is shown below.",
    "UpdateMessage and UpdateExtract carry a text.",
    "UpdateProgress carries the bytes received since the notice before.",
    "UpdateDownload carries the path of the finished file.",
    "Deactivate the object \"GlobalGenerator\" to hide this view.",
};

}  // namespace

void AppView::OnCreate() {
    RegisterMessage(
        {NotiConst::UPDATE_MESSAGE, NotiConst::UPDATE_EXTRACT, NotiConst::UPDATE_DOWNLOAD, NotiConst::UPDATE_PROGRESS});
}

void AppView::OnMessage(const IMessage& notice) {
    message = ToText(notice.Body());
}

void AppView::OnGUI() {
    // Only the text is tested, so a notice whose body turns into empty text hides the hints again.
    if (message.empty()) return;
    // The rows start at y 0 and step by 20, so five hints end at 100, clear of the message at 120.
    Rect line = {kMessagePlace.x, 0, kMessagePlace.width, kHintHeight};
    for (const char* hint : kHints) {
        Gui::Label(line, hint, kHintStyle);
        line.y += kHintHeight;
    }
    Gui::Label(kMessagePlace, message);
}

REFLECT(AppView, View) {}

}  // namespace helvon
