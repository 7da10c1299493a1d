/*
 * Turns the sprite sets listed in the scene into an index by tag and then by plain name, built
 * once when the component is created. LoadSprite reads that index alone, so a sprite added to
 * spriteBundles afterwards is not found.
 */
#include "games/audit/scene/SingleGameSpriteManager.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"

namespace helvon::DrovicGame {
namespace {

// A sprite's asset name carries its folder; the game asks by the plain name.
std::string PlainName(const std::string& name) {
    // "a/b/c" gives "c"; a name without a slash stays whole.
    const size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

void SingleGameSpriteManager::OnCreate() {
    _instance = this;
    for (const SpriteBundle& bundle : spriteBundles) {
        // A later bundle of the same tag is skipped whole, not merged, even where it holds names
        // the first one lacks.
        if (_spriteMap.contains(bundle.tag)) continue;
        auto& byName = _spriteMap[bundle.tag];
        for (const auto& sprite : bundle.sprites) {
            // emplace leaves an existing key alone: of "a/x" and "b/x" in one bundle, the earlier
            // stays as "x".
            if (sprite) byName.emplace(PlainName(sprite->name), sprite);
        }
    }
}

std::shared_ptr<Sprite> SingleGameSpriteManager::LoadSprite(TextureTag tag, const std::string& name) const {
    const auto set = _spriteMap.find(tag);
    // An unknown set and an unknown picture are logged apart, and both give null, which the caller
    // has to expect.
    if (set == _spriteMap.end()) {
        Log::Error("获取贴图失败，没有对应的图集，tag:{}", static_cast<int>(tag));
        return nullptr;
    }
    const auto found = set->second.find(name);
    if (found == set->second.end()) {
        Log::Error("获取贴图失败，没有对应的贴图，name:{}", name);
        return nullptr;
    }
    return found->second;
}

REFLECT(TextureTag) {
    type.values({"Head", "Vip", "Currency", "ZhuangBei", "FightTower", "FightTower2"});
}

REFLECT(SpriteBundle) {
    type.field("tag", &SpriteBundle::tag, Content).field("sprites", &SpriteBundle::sprites, Content);
}

REFLECT(SingleGameSpriteManager, Component) {
    type.field("spriteBundles", &SingleGameSpriteManager::spriteBundles, Content);
}

}  // namespace helvon::DrovicGame
