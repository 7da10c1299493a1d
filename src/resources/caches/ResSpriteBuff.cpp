/*
 * Keeps sprites under their keys in the order they were added. Neither a repeated AddRes nor
 * GetRes moves a key, so its age counts and not its use. HaveRes is more than a test: it forgets
 * an entry whose sprite is null.
 */
#include "resources/caches/ResSpriteBuff.h"

#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"

namespace helvon {

void ResSpriteBuff::AddRes(const std::string& key, std::shared_ptr<Sprite> res, const std::string& abName) {
    if (mResList.contains(key)) return;
    mResList[key] = std::move(res);
    mResKey.push_back(key);
    mABNameList[key] = abName;
}

bool ResSpriteBuff::HaveRes(const std::string& key) {
    const auto found = mResList.find(key);
    if (found == mResList.end()) return false;
    if (found->second) return true;
    Forget(key);
    return false;
}

std::shared_ptr<Sprite> ResSpriteBuff::GetRes(const std::string& key) const {
    const auto found = mResList.find(key);
    if (found == mResList.end() || !found->second) return nullptr;
    return std::make_shared<Sprite>(*found->second);
}

void ResSpriteBuff::Forget(const std::string& key) {
    std::erase(mResKey, key);
    mResList.erase(key);
    mABNameList.erase(key);
}

void ResSpriteBuff::Check() {
    while (!mResKey.empty() && Count() > mMaxSize) Forget(mResKey.front());
}

void ResSpriteBuff::UnloadAssetBundle(const std::string& abName) {
    const std::string name = ToLower(abName);
    std::vector<std::string> keys;
    for (const auto& [key, bundle] : mABNameList) {
        // The search gives 0, not npos, for an empty recorded name, so such an entry matches
        // whatever is purged.
        if (name.find(ToLower(bundle)) != std::string::npos) keys.push_back(key);
    }
    // Forget erases from mABNameList, which would invalidate the iterator of the loop above, so
    // the keys are gathered first.
    for (const std::string& key : keys) Forget(key);
}

}  // namespace helvon
