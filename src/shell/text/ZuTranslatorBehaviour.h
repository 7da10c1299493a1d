#pragma once

#include "engine/scene/Component.h"

namespace helvon {

// Keeps its object's text at the translation of an id. A negative id leaves the text alone, and so does a 0 that
// content has set.
class ZuTranslatorBehaviour : public Component {
public:
    static void UpdateAllText();

    void SetTextID(int id);
    void UpdateText() { SetTextID(mID); }

    int mID = 0;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace helvon
