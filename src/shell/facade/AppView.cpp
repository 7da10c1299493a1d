#include "shell/facade/AppView.h"

#include "engine/reflect/Reflect.h"
#include "shell/util/ValueText.h"

namespace helvon {

void AppView::OnCreate() {
    RegisterMessage(
        {NotiConst::UPDATE_MESSAGE, NotiConst::UPDATE_EXTRACT, NotiConst::UPDATE_DOWNLOAD, NotiConst::UPDATE_PROGRESS});
}

void AppView::OnMessage(const Message& notice) {
    message = ToText(notice.Body);
}

REFLECT(AppView, View) {}

}  // namespace helvon
