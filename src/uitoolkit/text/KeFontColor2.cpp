/*
 * Applies a style from a configuration asset to the text, an outline and a gradient. All
 * components in a world share the asset, which GetFontConfig looks up when it is first needed.
 * SetType then sets every part from the style, including whether it is on, so nothing of the style
 * before remains.
 */
#include "uitoolkit/text/KeFontColor2.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "shell/managers/ConfigManager.h"
#include "uitoolkit/effects/Outlines.h"
#include "uitoolkit/text/ZuFontConfig.h"

namespace helvon {
namespace {

struct SharedFontConfig : Service {
    std::shared_ptr<ZuFontConfig2> asset;
};

void ApplyGradient(const ZuFontStyle2& style, Gradient& gradient) {
    // Both pairs start white, so a pair that the direction leaves out keeps no colour of an
    // earlier style. Entries 0 and 1 are top and bottom, 2 and 3 left and right; a direction that
    // is neither Horizontal nor Vertical uses all four.
    gradient.MakeWhite();
    gradient.SetEnabled(style.m_HasGradient);
    gradient.direction = style.m_GradientDir;
    if (gradient.direction != Gradient::DIRECTION::Horizontal) {
        gradient.colorTop = style.m_GradientColor[0];
        gradient.colorBottom = style.m_GradientColor[1];
    }
    if (gradient.direction != Gradient::DIRECTION::Vertical) {
        gradient.colorLeft = style.m_GradientColor[2];
        gradient.colorRight = style.m_GradientColor[3];
    }
    gradient.Refresh();
}

}  // namespace

std::shared_ptr<ZuFontConfig2> KeFontColor2::GetFontConfig() {
    std::shared_ptr<ZuFontConfig2>& asset = World::Current().Get<SharedFontConfig>().asset;
    // A missing asset, or one of another type, leaves this null, and the next call looks again.
    if (!asset) asset = std::dynamic_pointer_cast<ZuFontConfig2>(ConfigManager::FindConfig(FONT_CONFIG_NAME));
    return asset;
}

const ZuFontConfig2& KeFontColor2::Config() const {
    const std::shared_ptr<ZuFontConfig2> config = GetFontConfig();
    if (!config) throw Error("{} needs the configuration asset {}", Path(), FONT_CONFIG_NAME);
    // The reference outlives the local pointer because the service holds the asset as well.
    return *config;
}

void KeFontColor2::SetType(int index) {
    const std::vector<ZuFontStyle2>& styles = Config().m_Configs;
    // Checked before anything changes, so a bad index throws and leaves both the stored type and
    // the look as they were.
    if (index < 0 || index >= Count(styles))
        throw Error("{} asks for text style {} of {}", Path(), index, styles.size());
    const ZuFontStyle2& style = styles[index];
    type = index;

    auto& text = RequireComponent<Text>();
    // With a gradient, the style's font colour is not used.
    text.SetColor(style.m_HasGradient ? Color::White() : style.m_FontColor);
    text.SetEnabled(true);

    const Ref<BetterOutline2> outline = GetObject().GetOrAddComponent<BetterOutline2>();
    outline->SetEnabled(style.m_HasOutline);
    outline->SetEffectColor(style.m_OutlineColor);
    outline->SetEffectDistance(style.m_OutlineEffectDistance);
    ApplyGradient(style, *GetObject().GetOrAddComponent<GradientColor2>());
}

void KeFontColor2::SetTypeOnLua(int index) {
    // Of five styles, 4 stays 4 and 5 becomes 0. A negative index goes through unchanged and makes
    // SetType throw, as does any index when there are no styles.
    SetType(index < Count(Config().m_Configs) ? index : 0);
}

REFLECT(KeFontColor2, Component) {
    type.field("type", &KeFontColor2::type, Content | Lua)
        .method("SetType", &KeFontColor2::SetType, Lua)
        .method("SetTypeOnLua", &KeFontColor2::SetTypeOnLua, Lua)
        .extension("GetFontConfig", [](KeFontColor2&) { return KeFontColor2::GetFontConfig(); }, Lua);
}

}  // namespace helvon
