#include "shell/facade/Message.h"

#include "shell/util/ValueText.h"

namespace helvon {

std::string Message::ToString() const {
    return "Notification Name: " + Name + "\nBody:" + (Body.IsNil() ? "null" : ToText(Body));
}

}  // namespace helvon
