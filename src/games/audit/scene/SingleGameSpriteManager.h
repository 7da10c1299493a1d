#pragma once

// The game's pictures by set and name, as the scene lists them. The first set of a tag, and the first picture of a
// name within it, win.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace helvon::DrovicGame {

enum class TextureTag { Head = 0, Vip, Currency, ZhuangBei, FightTower, FightTower2 };

struct SpriteBundle {
    TextureTag tag = TextureTag::Head;
    std::vector<std::shared_ptr<Sprite>> sprites;
};

class SingleGameSpriteManager : public Component {
public:
    static Ref<SingleGameSpriteManager> Instance() { return _instance; }

    // Logs what it cannot find.
    std::shared_ptr<Sprite> LoadSprite(TextureTag tag, const std::string& name) const;

    std::vector<SpriteBundle> spriteBundles;

private:
    void OnCreate() override;

    static inline Ref<SingleGameSpriteManager> _instance;
    std::map<TextureTag, std::map<std::string, std::shared_ptr<Sprite>>> _spriteMap;
};

}  // namespace helvon::DrovicGame
