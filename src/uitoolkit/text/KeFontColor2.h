#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace helvon {

class ZuFontConfig2;

// Gives the text beside it a style of the configuration asset "ZuFontConfig2".
class KeFontColor2 : public Component {
public:
    static constexpr const char* FONT_CONFIG_NAME = "ZuFontConfig2";

    // Kept from its first use on. Null while there is none.
    static std::shared_ptr<ZuFontConfig2> GetFontConfig();

    void SetType(int index);
    // An index past the last style means the first.
    void SetTypeOnLua(int index);

    int type = 0;

private:
    void OnEnable() override { SetType(type); }
    const ZuFontConfig2& Config() const;
};

}  // namespace helvon
