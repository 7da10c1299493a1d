#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"

namespace helvon {

// Builds and pools "sprite words": rows of small images picked by name, for numbers in any art style. The words are
// children of this object, which anchors them.
class FightImageManager : public Component {
public:
    static constexpr int kPreparedWords = 5;
    static constexpr int kPreparedImages = 5;

    // None for an empty text; the parts are sprite names joined by "|".
    Ref<SceneObject> GetFightImage(const std::string& str);
    void RecycleFightImage(Ref<SceneObject> obj);
    Ref<SceneObject> GetCacheFightWord(Ref<Transform> parant);
    Ref<Image> GetChildImage(Ref<SceneObject> word, int index);
    void ResetChildImage(Ref<SceneObject> word);
    void Init();

    Ref<SceneObject> image;
    Ref<SceneObject> fightWords;
    std::vector<std::shared_ptr<Sprite>> fightSprites;

protected:
    void OnCreate() override;

private:
    std::map<std::string, std::shared_ptr<Sprite>> totalSprite_;
    std::vector<Ref<SceneObject>> cache_;
};

}  // namespace helvon
