#pragma once

#include "games/common/TranslatedLabel.h"

namespace helvon::jovara {

// A label of the merge game; its event rewrites only this game's labels.
class JovaraLanguageSetting : public TranslatedLabelOf<JovaraLanguageSetting> {};

}  // namespace helvon::jovara
