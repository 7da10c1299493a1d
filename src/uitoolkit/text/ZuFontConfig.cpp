#include "uitoolkit/text/ZuFontConfig.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

REFLECT(ZuFontStyle2) {
    type.alias("ZuFontStyle")
        .field("m_Name", &ZuFontStyle2::m_Name, Content)
        .field("m_ID", &ZuFontStyle2::m_ID, Content)
        .field("m_FontColor", &ZuFontStyle2::m_FontColor, Content)
        .field("m_OutlineColor", &ZuFontStyle2::m_OutlineColor, Content)
        .field("m_GradientColor", &ZuFontStyle2::m_GradientColor, Content)
        .field("m_HasOutline", &ZuFontStyle2::m_HasOutline, Content)
        .field("m_HasGradient", &ZuFontStyle2::m_HasGradient, Content)
        .field("m_GradientDir", &ZuFontStyle2::m_GradientDir, Content)
        .field("m_OutlineEffectDistance", &ZuFontStyle2::m_OutlineEffectDistance, Content);
}

REFLECT(FontStyleList, Asset) {
    type.field("Name", &FontStyleList::Name, Content).field("m_Configs", &FontStyleList::m_Configs, Content);
}

REFLECT(ZuFontConfig2, FontStyleList) {}

REFLECT(ZuFontConfig, FontStyleList) {}

}  // namespace helvon
