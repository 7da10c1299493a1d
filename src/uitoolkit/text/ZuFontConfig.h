#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Vector.h"
#include "uitoolkit/effects/ColorEffects.h"

namespace helvon {

// Content also knows it as "ZuFontStyle".
struct ZuFontStyle2 {
    std::string m_Name = "待使用";
    int m_ID = 0;
    Color m_FontColor = Color::White();
    Color m_OutlineColor = Color::White();
    // Top, bottom, left, right.
    std::array<Color, 4> m_GradientColor{Color::White(), Color::White(), Color::White(), Color::White()};
    bool m_HasOutline = false;
    bool m_HasGradient = false;
    Gradient::DIRECTION m_GradientDir = Gradient::DIRECTION::Vertical;
    Vector2 m_OutlineEffectDistance{1, 1};
};

// Text styles by their place in the list. Each style's id is its place; the editing below keeps it so.
class FontStyleList : public Asset {
public:
    // An id outside the list is an error that names it.
    ZuFontStyle2& operator[](int id);
    // A new default style when none is given.
    void AddFontStyle(std::optional<ZuFontStyle2> style = std::nullopt);
    void InsertFontStyle(int id);
    void RemoveFontStyle(int id);
    void RefreshConfigs();

    std::string Name = "Helvon字体配置表";  // A label for people.
    std::vector<ZuFontStyle2> m_Configs;

private:
    void RequirePlace(int id, int places) const;
};

// What KeFontColor2 reads.
class ZuFontConfig2 : public FontStyleList {};

// The earlier kind, which bundles may still hold.
class ZuFontConfig : public FontStyleList {};

}  // namespace helvon
