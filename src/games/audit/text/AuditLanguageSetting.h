#pragma once

// A fixed label of the audit game's panels: the text of its translation id, rewritten on a change of language.

#include "games/common/TranslatedLabel.h"

namespace helvon {

class AuditLanguageSetting : public TranslatedLabelOf<AuditLanguageSetting> {};

}  // namespace helvon
