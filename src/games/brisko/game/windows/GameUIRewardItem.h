#pragma once

// One prop in the window of props won: its picture, its name and how many.

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace helvon {
class Image;
class Sprite;
class Text;
}  // namespace helvon

namespace helvon::brisko {

struct Grant;

class GameUIRewardItem : public Component {
public:
    // A hammer, refresh or bomb; any other prop leaves the item as its template made it.
    void InitItemByIndex(const Grant& property);

    std::shared_ptr<Sprite> hammerSprite;
    std::shared_ptr<Sprite> refreshSprite;
    std::shared_ptr<Sprite> bombSprite;
    std::string hammerName = "Hammer";
    std::string refreshName = "Refresh";
    std::string bombName = "Bomb";
    int Index = -1;  // Its place in the window.
    Ref<Image> btnIcon;
    Ref<Text> nameText;
    Ref<Text> numberText;
};

}  // namespace helvon::brisko
