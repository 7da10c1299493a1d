#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace helvon {

class Sprite;

// Sprites by their own names, oldest first. Trimming and purging only forget them: sprite loads keep their bundle
// references for good.
class ResSpriteBuff {
public:
    explicit ResSpriteBuff(int maxSize) : mMaxSize(maxSize) {}

    void AddRes(const std::string& key, std::shared_ptr<Sprite> res, const std::string& abName);
    bool HaveRes(const std::string& key);
    // A new copy, which shares the texture.
    std::shared_ptr<Sprite> GetRes(const std::string& key) const;
    // Forgets the oldest sprites beyond the limit; a limit below zero keeps none.
    void Check();
    // An entry recorded without a bundle goes with every purge.
    void UnloadAssetBundle(const std::string& abName);
    void SetMaxSize(int maxSize) { mMaxSize = maxSize; }

    int Count() const { return static_cast<int>(mResKey.size()); }
    const std::vector<std::string>& Keys() const { return mResKey; }

private:
    void Forget(const std::string& key);

    std::map<std::string, std::shared_ptr<Sprite>> mResList;
    std::vector<std::string> mResKey;
    std::map<std::string, std::string> mABNameList;
    int mMaxSize;
};

}  // namespace helvon
