/*
 * Writes a message's name and body as readable text, leaving out its type.
 */
#include "shell/facade/Message.h"

#include "shell/util/ValueText.h"

namespace helvon {

std::string Message::ToString() const {
    return "Notification Name: " + m_name + "\nBody:" + (m_body.IsNil() ? "null" : ToText(m_body));
}

}  // namespace helvon
