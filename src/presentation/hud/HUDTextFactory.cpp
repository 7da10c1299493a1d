/*
 * Shows short floating texts on objects borrowed from a pool capped at kMostTexts, and returns
 * each object once its text has ended. InitFactory builds the pool; the longer Create overloads
 * then take an object, wrap it in a HUDNewText and append it to mTotalHUD after lifting the texts
 * already there. OnUpdate advances the live entries and removes the ended ones, so an entry and
 * its pooled object have to stay matched even when the pool hands the same object out twice.
 */
#include "presentation/hud/HUDTextFactory.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace helvon {

int HUDTextFactory::TOTAL_COUNT = 0;
bool HUDTextFactory::DEBUG = false;

void HUDTextFactory::InitFactory() {
    ++TOTAL_COUNT;
    // The pool takes its name from the object, so each factory's pool has a name of its own.
    SceneObject& object = GetObject();
    const std::string name = object.Name();
    object.SetName(name + std::to_string(TOTAL_COUNT));
    mSpawnPool = object.GetOrAddComponent<SpawnPool>();
    // The real name is back before the template check, so a throw does not leave the object
    // renamed.
    object.SetName(name);
    if (!mPrefab) throw Error("the floating texts of {} have no template", name);
    mSpawnPool->CreatePrefabPool({.prefab = mPrefab,
                                  .preloadAmount = 0,
                                  .cullDespawned = true,
                                  .cullAbove = 0,
                                  .cullDelay = 60,
                                  .limitInstances = true,
                                  .limitAmount = kMostTexts,
                                  .limitFIFO = true});
}

void HUDTextFactory::Create(const std::string& content, KeFontColorType type) {
    Create(content, type, 0.5F, 10, 3);
}

Ref<Transform> HUDTextFactory::Take(bool onTop) {
    // A null result makes both Create overloads skip their text without an error.
    if (DEBUG) return nullptr;
    if (!mSpawnPool || !mPrefab) throw Error("{} makes floating texts before InitFactory", GetObject().Name());
    const Ref<Transform> made = mSpawnPool->Spawn(*mPrefab, {}, {}, &GetTransform());
    if (!made) return nullptr;
    if (onTop) made->SetAsLastSibling();
    made->GetObject().SetActive(true);
    // A pooled object still carries the place, scale and angles of its last text, so all three are
    // reset.
    made->SetLocalPosition({});
    made->SetLocalScale(Vector3::One());
    made->SetLocalEulerAngles({});
    return made;
}

void HUDTextFactory::Add(HUDNewText text) {
    // With the pool full, the oldest object comes again: its old text ends and leaves the object alone.
    for (HUDNewText& older : mTotalHUD) {
        if (older.mTransform != text.mTransform) continue;
        older.mTransform = nullptr;
        older.mEndFlag = true;
    }
    // Lifting comes before the append, so the new text starts at its own place and the older ones
    // make room.
    AllUp();
    mTotalHUD.push_back(text);
    mTotalHUD.back().Start();
}

void HUDTextFactory::Create(const std::string& content, KeFontColorType type, float scaleTime, float speed,
                            float duration) {
    if (const Ref<Transform> made = Take(true)) Add(HUDNewText(*made, content, type, scaleTime, speed, duration));
}

void HUDTextFactory::Create(const std::string& content, KeFontColorType type, float scaleTime, float speed,
                            float duration, float scaleSize, int textSize) {
    if (const Ref<Transform> made = Take(false))
        Add(HUDNewText(*made, content, type, scaleTime, speed, duration, scaleSize, textSize));
}

void HUDTextFactory::CreateGoldHUD(const std::string& content, KeFontColorType type) {
    Create(content, type, 0, 50, 1, 1, 16);
}

void HUDTextFactory::AllUp() {
    for (HUDNewText& text : mTotalHUD) text.Up();
}

void HUDTextFactory::Release() {
    if (mSpawnPool) mSpawnPool->DespawnAll();
    // The entries stay in the list here; OnUpdate removes them later.
    for (HUDNewText& text : mTotalHUD) text.mEndFlag = true;
}

void HUDTextFactory::OnUpdate() {
    // Walking from the back lets the erase shift just those entries that were already visited.
    for (size_t i = mTotalHUD.size(); i-- > 0;) {
        HUDNewText& text = mTotalHUD[i];
        if (!text.IsEnd()) {
            text.Update();
            continue;
        }
        const Ref<Transform> made = text.GetTransform();
        // After Release, or when Add has cleared the transform, there is nothing left to give
        // back, hence the three tests.
        if (made && mSpawnPool && mSpawnPool->IsSpawned(made)) mSpawnPool->Despawn(*made);
        mTotalHUD.erase(mTotalHUD.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

REFLECT(HUDTextFactory, Component) {
    using Self = HUDTextFactory;
    type.field("mPrefab", &Self::mPrefab, Content)
        .method("InitFactory", &Self::InitFactory, Content)
        // Messages and clip events carry one argument: the text keeps the template's own style.
        .method("CreateGoldHUD", &Self::CreateGoldHUD, Content)
        .defaults(KeFontColorType::None)
        .method("AllUp", &Self::AllUp, Content)
        .method("Release", &Self::Release, Content);
}

}  // namespace helvon
