#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace helvon {

class Text;

// Fills the Text beside it with the translation of `TextId`, on its first frame.
class TranslatedLabel : public Component {
public:
    void SetText() const;

    int TextId = 0;

private:
    void OnStart() override;

    Ref<Text> mText;
};

// Each game has a label class of its own, with its own event for rewriting all enabled labels.
template <class Self>
class TranslatedLabelOf : public TranslatedLabel {
public:
    static void UpdateText(int language) { OnTextLanguageChanged.Raise(language); }

    static inline Event<int> OnTextLanguageChanged;

private:
    friend Self;
    TranslatedLabelOf() = default;

    void OnEnable() override {
        subscription_ = OnTextLanguageChanged.Subscribe([this](int) { SetText(); });
    }
    void OnDisable() override { subscription_.Cancel(); }

    Subscription subscription_;
};

}  // namespace helvon
