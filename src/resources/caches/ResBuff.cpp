/*
 * Keeps a bounded set of scene objects that serve as templates. mResKey holds the order in which
 * keys came in and the three maps hang off the same keys, so Check, UnloadAssetBundle and Destroy
 * take a key out of mResKey and let Drop clear the maps. AddRes trims nothing, so the limit holds
 * only once Check has run.
 */
#include "resources/caches/ResBuff.h"

#include "engine/core/Strings.h"

namespace helvon {

void ResBuff::AddRes(const std::string& key, Ref<SceneObject> res, std::shared_ptr<Asset> assertObj,
                     const std::string& abName) {
    if (mResList.contains(key)) return;
    mResList[key] = res;
    mResKey.push_back(key);
    if (assertObj) mAssertList[key] = std::move(assertObj);
    // UnloadAssetBundle would find an empty name in whatever name it is given, so none is
    // recorded.
    if (!abName.empty()) mABNameList[key] = abName;
    if (res) {
        res->KeepAlive();
        res->SetActive(false);
    }
}

bool ResBuff::HaveRes(const std::string& key) {
    const auto found = mResList.find(key);
    if (found == mResList.end()) return false;
    if (found->second) return true;
    // The recorded bundle stays: the load gave its reference back when the template arrived, and a new load of the
    // key records the same bundle, whose one release comes when that entry goes.
    mResList.erase(found);
    // Were the key left here, a new AddRes would list it twice and Count would be one too high.
    std::erase(mResKey, key);
    return false;
}

Ref<SceneObject> ResBuff::GetRes(const std::string& key) const {
    const auto found = mResList.find(key);
    if (found == mResList.end() || !found->second) return nullptr;
    const Ref<SceneObject> copy = found->second->Instantiate();
    copy->SetActive(true);
    copy->KeepAlive();
    return copy;
}

void ResBuff::Drop(const std::string& key) {
    // The qualifier picks the free function, which the member Destroy would otherwise hide.
    if (const auto stored = mResList.extract(key); stored && stored.mapped()) helvon::Destroy(stored.mapped());
    mAssertList.erase(key);
    if (auto bundle = mABNameList.extract(key); bundle && release_) release_(bundle.mapped());
}

void ResBuff::Check() {
    // With keys a, b, c and a limit of 2, only a goes. Below zero the count exceeds the limit even
    // at 0, so the empty test has to end the loop.
    while (!mResKey.empty() && Count() > mMaxSize) {
        const std::string oldest = mResKey.front();
        mResKey.erase(mResKey.begin());
        Drop(oldest);
    }
}

void ResBuff::UnloadAssetBundle(const std::string& abName) {
    const std::string name = ToLower(abName);
    std::vector<std::string> keys;
    for (const auto& [key, bundle] : mABNameList) {
        // The recorded name is sought in the given one: purging "Panels/Shop" takes an entry
        // recorded as "shop", but not the reverse.
        if (name.find(ToLower(bundle)) != std::string::npos) keys.push_back(key);
    }
    for (const std::string& key : keys) {
        std::erase(mResKey, key);
        Drop(key);
    }
}

void ResBuff::Destroy() {
    for (const std::string& key : std::exchange(mResKey, {})) Drop(key);
}

}  // namespace helvon
