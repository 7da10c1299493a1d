/*
 * Registers the label with reflection under TranslatedLabel, adding no fields.
 */
#include "games/audit/text/AuditLanguageSetting.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

REFLECT(AuditLanguageSetting, TranslatedLabel) {}

}  // namespace helvon
