/*
 * Registers the merge game's label type for reflection on top of TranslatedLabel.
 */
#include "games/jovara/panels/JovaraLanguageSetting.h"

#include "engine/reflect/Reflect.h"

namespace helvon::jovara {

REFLECT(JovaraLanguageSetting, TranslatedLabel) {}

}  // namespace helvon::jovara
