/*
 * Turns a text such as "a|b" into a row of images, one for each named sprite, and reuses the rows.
 * OnCreate indexes the sprites by name and fills the pool; GetFightImage takes a word, hides its
 * old images, sets the new ones and shows it. The caller owns the word until RecycleFightImage
 * hides it and puts it back in the pool.
 */
#include "presentation/hud/FightImageManager.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace helvon {
namespace {

void PlaceAtOrigin(Transform& place) {
    place.SetLocalPosition({});
    place.SetLocalScale(Vector3::One());
    place.SetLocalEulerAngles({});
}

}  // namespace

void FightImageManager::OnCreate() {
    for (const std::shared_ptr<Sprite>& sprite : fightSprites) {
        // Empty entries are skipped, and of two sprites with the same name the later one wins.
        if (sprite) totalSprite_[sprite->name] = sprite;
    }
    Init();
}

void FightImageManager::Init() {
    std::vector<Ref<SceneObject>> words;
    for (int w = 0; w < kPreparedWords; ++w) {
        const Ref<SceneObject> word = GetCacheFightWord(&GetTransform());
        for (int i = 0; i < kPreparedImages; ++i) GetChildImage(word, i);
        words.push_back(word);
    }
    // Words go back only after all have been taken; recycling inside the first loop would hand out
    // the same word each time and prepare just one.
    for (const Ref<SceneObject>& word : words) RecycleFightImage(word);
}

// Takes the word that has waited longest, or builds one from the template. The parent applies only
// to a new word; a pooled one keeps its place and is still inactive when returned.
Ref<SceneObject> FightImageManager::GetCacheFightWord(Ref<Transform> parant) {
    if (!cache_.empty()) {
        const Ref<SceneObject> word = cache_.front();
        cache_.erase(cache_.begin());
        // The pooled object may have been destroyed meanwhile; its entry is then dropped and a new
        // word is built.
        if (word) return word;
    }
    if (!fightWords) throw Error("FightImageManager on \"{}\" has no word template", GetObject().Name());
    const Ref<SceneObject> word = fightWords->Instantiate(parant);
    PlaceAtOrigin(word->GetTransform());
    word->SetLayer(Layers::NameToLayer("UI"));
    return word;
}

// Reuses the image at this index, or appends one to the end of the row. At most one is made per
// call, so an index beyond the child count gives the next free place, not that exact index.
Ref<Image> FightImageManager::GetChildImage(Ref<SceneObject> word, int index) {
    Transform& row = word->GetTransform();
    if (row.ChildCount() > index) {
        SceneObject& child = row.GetChild(index).GetObject();
        child.SetActive(true);
        return child.GetComponent<Image>();
    }
    if (!image) throw Error("FightImageManager on \"{}\" has no image template", GetObject().Name());
    const Ref<SceneObject> made = image->Instantiate(&row);
    PlaceAtOrigin(made->GetTransform());
    made->SetActive(true);
    return made->GetComponent<Image>();
}

void FightImageManager::ResetChildImage(Ref<SceneObject> word) {
    for (const Ref<Transform> child : word->GetTransform().Children()) child->GetObject().SetActive(false);
}

Ref<SceneObject> FightImageManager::GetFightImage(const std::string& str) {
    if (str.empty()) return nullptr;
    const std::vector<std::string> parts = Split(str, '|');
    const Ref<SceneObject> word = GetCacheFightWord(&GetTransform());
    // A reused word may have had a longer text, whose extra images would otherwise show behind the
    // new ones.
    ResetChildImage(word);
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto sprite = totalSprite_.find(parts[i]);
        if (sprite == totalSprite_.end()) continue;  // Its slot stays hidden.
        const Ref<Image> slot = GetChildImage(word, static_cast<int>(i));
        if (!slot) continue;
        slot->SetSprite(sprite->second);
        // Sprites can differ in size, and the slot may still have the size of its previous sprite.
        slot->SetNativeSize();
    }
    word->SetActive(true);
    return word;
}

// Hand each word back once per use: a word that is in the pool twice would be given to two texts.
void FightImageManager::RecycleFightImage(Ref<SceneObject> obj) {
    if (!obj) return;
    cache_.push_back(obj);
    obj->SetActive(false);
}

REFLECT(FightImageManager, Component) {
    type.field("image", &FightImageManager::image, Content | Lua)
        .field("fightWords", &FightImageManager::fightWords, Content | Lua)
        .field("fightSprites", &FightImageManager::fightSprites, Content | Lua)
        .method("GetFightImage", &FightImageManager::GetFightImage, Lua)
        .method("RecycleFightImage", &FightImageManager::RecycleFightImage, Lua)
        .method("GetCacheFightWord", &FightImageManager::GetCacheFightWord, Lua)
        .method("GetChildImage", &FightImageManager::GetChildImage, Lua)
        .method("ResetChildImage", &FightImageManager::ResetChildImage, Lua)
        .method("Init", &FightImageManager::Init, Lua);
}

}  // namespace helvon
