#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace helvon {

// Gives a clickable object a click key other than its name.
class GameObjectAttr : public Component {
public:
    const std::string& GetAttr() const { return attr_; }
    void SetAttr(std::string attr) { attr_ = std::move(attr); }

private:
    REFLECTED(GameObjectAttr);

    std::string attr_;
};

}  // namespace helvon
