#pragma once

// One line of the window of goods got: the item's picture, name and count. Each scene's window has its own kind.

#include "engine/scene/Component.h"
#include "games/brisko/records/Grant.h"

namespace helvon {
class Image;
class Text;
}  // namespace helvon

namespace helvon::brisko {

class GetItem : public Component {
public:
    void InitItem(const Grant& property);

    // Content.
    Ref<Image> icon;
    Ref<Text> nameText;
    Ref<Text> numberText;
};

class GameUIGetItem : public GetItem {};
class MainUIGetItem : public GetItem {};

}  // namespace helvon::brisko
