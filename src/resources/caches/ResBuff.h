#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace helvon {

class Asset;

// Stored copies of scene objects by name, oldest first, each perhaps holding one reference on a bundle that goes
// back when the entry is dropped. A stored copy is inactive and outlives scene changes; GetRes hands out new copies,
// which belong to the caller.
class ResBuff {
public:
    using Release = std::function<void(const std::string& abName)>;

    ResBuff(int maxSize, Release release) : mMaxSize(maxSize), release_(std::move(release)) {}

    // An existing key keeps its entry, and the caller keeps `res`.
    void AddRes(const std::string& key, Ref<SceneObject> res, std::shared_ptr<Asset> assertObj,
                const std::string& abName);
    // Forgets a stored copy that was destroyed from outside; no bundle reference changes.
    bool HaveRes(const std::string& key);
    Ref<SceneObject> GetRes(const std::string& key) const;
    // Drops the oldest entries beyond the limit; a limit below zero keeps none.
    void Check();
    // Drops the entries whose recorded bundle occurs in that name, whatever its case.
    void UnloadAssetBundle(const std::string& abName);
    void Destroy();
    void SetMaxSize(int maxSize) { mMaxSize = maxSize; }

    int Count() const { return static_cast<int>(mResKey.size()); }
    const std::vector<std::string>& Keys() const { return mResKey; }

private:
    void Drop(const std::string& key);

    std::map<std::string, Ref<SceneObject>> mResList;
    std::map<std::string, std::shared_ptr<Asset>> mAssertList;
    std::map<std::string, std::string> mABNameList;
    std::vector<std::string> mResKey;
    int mMaxSize;
    Release release_;
};

}  // namespace helvon
