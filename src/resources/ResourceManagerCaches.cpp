/*
 * Looks after the manager's caches, its shared templates and its sprites, including those from the
 * web. Sprite requests are reduced to unique pairs, checked against the sprite cache, and only the
 * rest are loaded; arrivals enter the cache before the caller is answered. Queued requests collect
 * during a frame and are served as one batch in OnLateUpdate. The sprite cache is asked by asset
 * name alone, so a name should mean the same sprite in every bundle.
 */
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "resources/ResourceManager.h"
#include "resources/sound/SoundManager.h"
#include "shell/util/Util.h"

namespace helvon {
namespace {

using Sprites = std::vector<std::shared_ptr<Sprite>>;

std::shared_ptr<Sprite> SpriteOf(const Value::List& assets) {
    return assets.empty() || assets.front().IsNil() ? nullptr : Unbox<std::shared_ptr<Sprite>>(assets.front());
}

struct SpritePair {
    std::string abName;
    std::string assetName;
};

// Each pair once, in the order of first occurrence.
std::vector<SpritePair> UniquePairs(const std::vector<std::string>& abNames, const std::vector<std::string>& names) {
    // Joins each pair into one key, such as "ui/icons#sword", to drop repeats, then splits it at
    // the first '#'. A bundle name must therefore hold no '#', though an asset name may. Both
    // lists must be equally long, which the callers check first.
    std::vector<std::string> keys;
    for (size_t i = 0; i < abNames.size(); ++i) keys.push_back(abNames[i] + "#" + names[i]);
    std::vector<SpritePair> pairs;
    for (const std::string& key : Util::StringArrayTrim(keys)) {
        const size_t split = key.find('#');
        pairs.push_back({key.substr(0, split), key.substr(split + 1)});
    }
    return pairs;
}

std::string BundleOf(const std::vector<SpritePair>& pairs, const std::string& spriteName) {
    for (const SpritePair& pair : pairs) {
        if (pair.assetName == spriteName) return pair.abName;
    }
    return {};
}

}  // namespace

void ResourceManager::SetResBuffMaxCount(int roleMax, int effectMax, int spriteMax, int cameraMax) {
    mRoleBuff.SetMaxSize(roleMax);
    mEffectBuff.SetMaxSize(effectMax);
    mSpriteBuff.SetMaxSize(spriteMax);
    mCameraBuff.SetMaxSize(cameraMax);
}

void ResourceManager::TrimCaches() {
    if (const Ref<SoundManager> sound = GetSoundManager()) sound->Check();
    mRoleBuff.Check();
    mEffectBuff.Check();
    mCameraBuff.Check();
    mSpriteBuff.Check();
}

// Unlike TrimCaches and PurgeCaches, this leaves the sprite cache alone.
void ResourceManager::EmptyCaches() {
    if (const Ref<SoundManager> sound = GetSoundManager()) sound->Close();
    mRoleBuff.Destroy();
    mEffectBuff.Destroy();
    mCameraBuff.Destroy();
}

void ResourceManager::PurgeCaches(const std::string& fullName) {
    mRoleBuff.UnloadAssetBundle(fullName);
    mEffectBuff.UnloadAssetBundle(fullName);
    mCameraBuff.UnloadAssetBundle(fullName);
    mSpriteBuff.UnloadAssetBundle(fullName);
}

void ResourceManager::AddCommonPrefabData(const std::string& abName, const std::string& assetName) {
    // Stored in lower case, because the lookups compare in lower case. A repeated pair is ignored,
    // which keeps a template that has already loaded.
    CommonPrefabData entry{ToLower(abName), ToLower(assetName), nullptr};
    for (const CommonPrefabData& known : mTotalCommonPrefabs) {
        if (known.abName == entry.abName && known.assetName == entry.assetName) return;
    }
    mTotalCommonPrefabs.push_back(std::move(entry));
}

void ResourceManager::LoadCommonPrefabs(std::function<void()> luaFunc) {
    if (mTotalCommonPrefabs.empty()) {
        if (luaFunc) luaFunc();
        return;
    }
    // By index and by copy: the Lua game may replace the list from a callback that comes within the call.
    for (size_t i = 0; i < mTotalCommonPrefabs.size(); ++i) {
        if (mTotalCommonPrefabs[i].asset) continue;
        const CommonPrefabData entry = mTotalCommonPrefabs[i];
        LoadPrefab(entry.abName, entry.assetName, [this, luaFunc](const Value::List& assets) {
            if (assets.empty() || assets.front().IsNil()) return;
            const Ref<SceneObject> loaded = Unbox<Ref<SceneObject>>(assets.front());
            bool isComplete = true;
            // The answer is matched by name and not by index, as the list may have changed since
            // the request. The loop goes through the whole list because it also checks for
            // completeness: with two templates due, the first answer finds one still empty, and
            // the second calls back.
            for (CommonPrefabData& entry : mTotalCommonPrefabs) {
                if (entry.assetName == ToLower(loaded->Name())) entry.asset = loaded;
                isComplete = isComplete && entry.asset;
            }
            if (isComplete && luaFunc) luaFunc();
        });
    }
}

// Null means either an unregistered name or a template that has not arrived yet.
Ref<SceneObject> ResourceManager::GetCommonPrefab(const std::string& name) const {
    const std::string wanted = ToLower(name);
    for (const CommonPrefabData& entry : mTotalCommonPrefabs) {
        if (entry.assetName == wanted) return entry.asset;
    }
    return nullptr;
}

void ResourceManager::ClearCommonPrefab() {
    for (const CommonPrefabData& entry : mTotalCommonPrefabs) {
        if (entry.asset) Destroy(entry.asset);
    }
    // The registrations go along with the objects, so templates have to be added again before the
    // next LoadCommonPrefabs.
    mTotalCommonPrefabs.clear();
}

void ResourceManager::LoadSprite(const std::string& abName, const std::string& assetName, SpritesCallback func) {
    LoadSprite(std::vector{abName}, std::vector{assetName}, std::move(func));
}

void ResourceManager::LoadSprite(const std::vector<std::string>& abNames, const std::vector<std::string>& assetNames,
                                 SpritesCallback func) {
    if (abNames.size() != assetNames.size()) return Log::Error("LoadSprite:长度不一致");
    std::vector<SpritePair> toLoad = UniquePairs(abNames, assetNames);
    std::erase_if(toLoad, [this](const SpritePair& pair) { return mSpriteBuff.HaveRes(pair.assetName); });
    if (toLoad.empty()) {
        Sprites answer;
        for (const std::string& name : assetNames) {
            answer.push_back(mSpriteBuff.GetRes(name));
            Log::Error("无需加载:{}", name);
        }
        if (func) func(answer);
        return;
    }
    // Shared by the callbacks of this request to count arrivals. A missing sprite is not counted,
    // so the total is then not reached and func is not called.
    const auto arrived = std::make_shared<Sprites>();
    for (const SpritePair& pair : toLoad) {
        LoadAsset<Sprite>(pair.abName, {pair.assetName}, [=, this](const Value::List& assets) {
            const std::shared_ptr<Sprite> sprite = SpriteOf(assets);
            if (!sprite) return;
            mSpriteBuff.AddRes(sprite->name, sprite, BundleOf(toLoad, sprite->name));
            arrived->push_back(sprite);
            if (arrived->size() != toLoad.size()) return;
            // The list is refilled from the cache to follow the names asked for, repeats included.
            // For a, b, a with b cached, only a is loaded and the answer is a, b, a.
            arrived->clear();
            for (const std::string& name : assetNames) arrived->push_back(mSpriteBuff.GetRes(name));
            if (func) func(*arrived);
            // Trimmed last, since trimming first could drop sprites that the answer still has to
            // read.
            mSpriteBuff.Check();
        });
    }
}

void ResourceManager::LoadSpriteOneByOne(const std::vector<std::string>& abNames,
                                         const std::vector<std::string>& assetNames, SpriteCallback func) {
    if (abNames.size() != assetNames.size()) return Log::Error("LoadSprite:长度不一致");
    std::vector<SpritePair> toLoad;
    for (const SpritePair& pair : UniquePairs(abNames, assetNames)) {
        if (!mSpriteBuff.HaveRes(pair.assetName)) {
            toLoad.push_back(pair);
        } else if (func) {
            // Cached sprites are answered within the call, before any load starts; the others
            // follow one by one as they arrive.
            func({pair.assetName, mSpriteBuff.GetRes(pair.assetName)});
        }
    }
    for (const SpritePair& pair : toLoad) {
        LoadAsset<Sprite>(pair.abName, {pair.assetName}, [=, this](const Value::List& assets) {
            const std::shared_ptr<Sprite> sprite = SpriteOf(assets);
            if (!sprite) return;
            mSpriteBuff.AddRes(sprite->name, sprite, BundleOf(toLoad, sprite->name));
            if (func) func({sprite->name, sprite});
        });
    }
}

void ResourceManager::AddSpriteLoadQueue(const std::string& abName, const std::string& assetName,
                                         SpritesCallback func) {
    mWaitingSpriQueue.push_back({abName, assetName, std::move(func)});
}

void ResourceManager::LoadSpriteNew(const std::vector<LoadSpriteData>& datas) {
    std::vector<std::string> abNames;
    std::vector<std::string> textureNames;
    for (const LoadSpriteData& data : datas) {
        abNames.push_back(data.abName);
        textureNames.push_back(data.textureName);
    }
    // The requests are copied into the callback because answers can come after this call has
    // returned. One answer serves all requests for its texture: three for "sword" cause one load
    // and three calls.
    LoadSpriteOneByOne(abNames, textureNames, [datas](const LoadSpriteReturnData& answer) {
        for (const LoadSpriteData& data : datas) {
            if (data.textureName == answer.textureName && data.func) data.func({answer.sprite});
        }
    });
}

void ResourceManager::OnLateUpdate() {
    constexpr int LOAD_SPRITE_INTERVAL = 1;
    // With an interval of 1 the queue is served every frame; 3 would serve it every third.
    if (++mCountingFrame < LOAD_SPRITE_INTERVAL) return;
    mCountingFrame = 0;
    // The queue is emptied before it is served, so a request added by a callback waits for the
    // next frame and does not alter the list being read.
    if (!mWaitingSpriQueue.empty()) LoadSpriteNew(std::exchange(mWaitingSpriQueue, {}));
}

void ResourceManager::LoadWWWSprite(const std::string& url, std::function<void(std::shared_ptr<Sprite>)> func,
                                    std::function<void(std::shared_ptr<Sprite>)> luaFunc) {
    StartTask(LoadWebSprite(url, std::move(func), std::move(luaFunc)));
}

// The parameters are taken by value because the task outlives the call that started it; references
// could dangle after the wait.
Task ResourceManager::LoadWebSprite(std::string url, std::function<void(std::shared_ptr<Sprite>)> func,
                                    std::function<void(std::shared_ptr<Sprite>)> luaFunc) {
    const std::shared_ptr<WebRequest> request = WebRequest::Send({.url = url, .timeout = kWebImageTimeout});
    co_await Done(request);
    std::string failure = request->Failure();
    std::shared_ptr<Sprite> sprite;
    if (failure.empty()) {
        // A download can succeed and still not be a readable image. Decoding then throws, and the
        // error is logged like a failed download, with neither callback called.
        try {
            sprite = Sprite::Create(std::make_shared<Texture>(Bitmap::Decode(request->Bytes(), url)));
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    if (!sprite) {
        Log::Error("加载网络图片失败，www.error：{}", failure);
        co_return;
    }
    // Called outside the try block, so an exception from a callback is not reported as a failed
    // image. Both callbacks get the same sprite, which does not enter the sprite cache.
    if (func) func(sprite);
    if (luaFunc) luaFunc(sprite);
}

}  // namespace helvon
