/*
 * Checks that a translated label changes its text on its own class's UpdateText and on no other.
 */
#include "games/jovara/panels/JovaraLanguageSetting.h"

#include "engine/ui/graphics/Text.h"
#include "shell/config/AppConst.h"
#include "shell/text/ZuTranslator.h"
#include "support/HomeTest.h"

namespace helvon::jovara {
namespace {

class AnotherGamesLabel : public TranslatedLabelOf<AnotherGamesLabel> {};

class JovaraLabel : public HomeTest {};

TEST_F(JovaraLabel, FollowsOnlyItsOwnGamesLanguageEvent) {
    ZuTranslator::LoadTranslates(1, "7|Play|0\n");
    ZuTranslator::LoadTranslates(2, "7|开始|0\n");
    const Ref<SceneObject> object = SceneObject::Create("Label");
    const Ref<Text> text = object->AddComponent<Text>();
    object->AddComponent<JovaraLanguageSetting>()->TextId = 7;
    Step();
    EXPECT_EQ(text->GetText(), "Play");

    // Each game's label class has a TranslatedLabelOf of its own, so neither the new global
    // language nor another class's call may touch this text.
    AppConst::SetLanguage(2);
    AnotherGamesLabel::UpdateText(2);
    EXPECT_EQ(text->GetText(), "Play");
    JovaraLanguageSetting::UpdateText(2);
    EXPECT_EQ(text->GetText(), "开始");
}

}  // namespace
}  // namespace helvon::jovara
