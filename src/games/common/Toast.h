#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace helvon {

class Text;

// One line that shows for a moment. A second line replaces the first, and goes when the first would have.
class Toast : public Component {
public:
    void Display(const std::string& tip);

    Ref<Text> _tipText;

private:
    virtual void PlayClick() const = 0;
    Task HideSoon();
};

}  // namespace helvon
