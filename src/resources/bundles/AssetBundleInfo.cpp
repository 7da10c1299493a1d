/*
 * Registers AssetBundleInfo for reflection, with its fields and SetAsset marked for Lua.
 */
#include "resources/bundles/AssetBundleInfo.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

REFLECT(AssetBundleInfo, Object) {
    // A default argument is not part of a C++ signature, so the constructor is registered both
    // with and without the count.
    type.exported("Helvon")
        .constructor<std::shared_ptr<Bundle>>()
        .constructor<std::shared_ptr<Bundle>, int>()
        .field("m_AssetBundle", &AssetBundleInfo::m_AssetBundle, Lua)
        .field("m_Asset", &AssetBundleInfo::m_Asset, Lua)
        .field("m_ReferencedCount", &AssetBundleInfo::m_ReferencedCount, Lua)
        .method("SetAsset", &AssetBundleInfo::SetAsset, Lua);
}

}  // namespace helvon
