#pragma once

#include "engine/assets/Bundle.h"
#include "engine/scene/SceneObject.h"

namespace helvon {

// A loaded bundle and how many use it. The count may fall below zero.
class AssetBundleInfo : public Object {
public:
    explicit AssetBundleInfo(std::shared_ptr<Bundle> bundle, int refCount = 0)
        : m_AssetBundle(std::move(bundle)), m_ReferencedCount(refCount) {}

    void SetAsset(Ref<SceneObject> asset) { m_Asset = asset; }

    std::shared_ptr<Bundle> m_AssetBundle;
    Ref<SceneObject> m_Asset;  // Destroyed when the bundle is unloaded.
    int m_ReferencedCount;
};

}  // namespace helvon
