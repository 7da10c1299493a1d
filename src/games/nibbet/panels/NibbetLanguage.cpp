/*
 * Registers the label type with reflection, adding no fields.
 */
#include "games/nibbet/panels/NibbetLanguage.h"

#include "engine/reflect/Reflect.h"

namespace helvon::nibbet {

REFLECT(NibbetLanguage, TranslatedLabel) {}

}  // namespace helvon::nibbet
