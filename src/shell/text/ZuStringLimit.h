#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "script/LuaFunction.h"

namespace helvon {

class InputField;

// Cuts the text of its object's input field to a display width, in which a character beyond ASCII counts double.
class ZuStringLimit : public Component {
public:
    // The function takes the text and the limit, and gives the two results of GetTextLength.
    void AddLimitFunc(LuaFunction measure) {
        mLuaF = std::move(measure);
        mMeasureRaised = false;
    }

    // `needCut` is the number of leading UTF-16 code units that fit.
    void GetTextLength(const std::string& text, int& textLength, int& needCut) const;
    void DefaultLimit(const std::string& text, int limit, int& textLength, int& needCut) const;

    Ref<InputField> target;
    int characterLimit = 0;

protected:
    void OnStart() override;

private:
    void OnLateUpdate() override;

    LuaFunction mLuaF;
    // The measure runs at every frame: one that raises is logged once, not at each.
    mutable bool mMeasureRaised = false;
};

}  // namespace helvon
