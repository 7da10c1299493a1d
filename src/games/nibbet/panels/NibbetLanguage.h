#pragma once

#include "games/common/TranslatedLabel.h"

namespace helvon::nibbet {

// A text of the game filled from the translation table.
class NibbetLanguage : public TranslatedLabelOf<NibbetLanguage> {};

}  // namespace helvon::nibbet
