#include "games/common/TranslatedLabel.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/graphics/Text.h"
#include "shell/text/ZuTranslator.h"

namespace helvon {

void TranslatedLabel::OnStart() {
    mText = GetComponent<Text>();
    if (!mText) Log::Error("该物体没有Text组件");
    SetText();
}

void TranslatedLabel::SetText() const {
    if (mText) mText->SetText(Translate(TextId));
}

REFLECT(TranslatedLabel, Component) {
    type.field("TextId", &TranslatedLabel::TextId, Content);
}

}  // namespace helvon
