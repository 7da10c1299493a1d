#pragma once

// A file of packed assets, templates and scenes, as `helvon pack` writes it. An asset is decoded when it is first
// asked for, together with all that it refers to, and asking again gives the same one. Names match in any case, with
// or without the file extension ("click.mp3", "Main.lua.bytes"). An asset may refer to one in the built-in bundle or
// in another open bundle. Every error names the file and the cause. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetFormats.h"
#include "engine/assets/BundleIndex.h"
#include "engine/reflect/Boxing.h"
#include "engine/scene/Operation.h"

namespace helvon {

class Bundle;
class Scene;
class SceneNode;
class SceneObject;
class ZipReader;

// An entry of a bundle could not be loaded.
class BundleError : public Error {
public:
    BundleError(const std::string& path, const std::string& entry, const std::exception& error)
        : Error("{}: {}: {}", path, entry, error.what()), cause_(error.what()) {}

    const char* Cause() const { return cause_.what(); }

private:
    Error cause_;
};

class BundleRequest : public Operation {
public:
    std::shared_ptr<Bundle> bundle;  // Null until it is done, and after a failure.
};

class AssetRequest : public Operation {
public:
    // An Asset, or a template's SceneObject. Nil when the bundle has no such asset, and after a failure.
    Value asset;
};

class Bundle : public Object {
public:
    // A bundle stays open until Unload, or until the world ends. Open throws; the request logs nothing by itself.
    static std::shared_ptr<Bundle> Open(const std::string& path);
    static std::shared_ptr<BundleRequest> OpenAsync(std::string path);

    // The name by which the manifest and other bundles know it.
    const std::string& Name() const { return name_; }
    bool IsOpen() const { return archive_ != nullptr; }
    bool Contains(const std::string& name) const;
    bool ContainsScene(const std::string& name) const;

    // `type` is a class of assets, or SceneObject for a template. Nil when there is no such asset; a damaged one
    // throws.
    Value Load(const std::string& name, const Type& type);
    template <std::derived_from<Asset> T>
    std::shared_ptr<T> Load(const std::string& name) {
        return Unbox<std::shared_ptr<T>>(Load(name, TypeOf<T>()));
    }
    Ref<SceneObject> LoadTemplate(const std::string& name);
    // Reads and decodes on another thread, and ends in a later frame. A failure is logged.
    std::shared_ptr<AssetRequest> LoadAsync(const std::string& name, const Type& type);
    // Scenes are normally opened through Scenes::Load or Assets::LoadScene, which find the bundle.
    void BuildScene(Scene& scene);

    // Closes the bundle. Assets live on for as long as something holds them. The templates are destroyed now if
    // `withLoadedObjects` is set; otherwise Assets::UnloadUnused destroys those that are no longer referred to.
    void Unload(bool withLoadedObjects);

private:
    friend class Assets;

    struct Slot {
        BundleIndex::Entry entry;
        AssetMaker decoded;
        std::shared_ptr<Asset> asset;
        Ref<SceneNode> templateObject;
        bool isLoading = false;

        Value Loaded() const;
    };
    struct Reading;

    void ReadIndex(const std::string& path, const std::function<std::shared_ptr<ZipReader>()>& open);
    std::shared_ptr<Bundle> Shared();

    Slot* Find(const std::string& name, const std::function<bool(const std::string& type)>& fits) const;
    Slot* Find(const std::string& name, const Type& type) const;
    Slot* FindExactly(const std::string& name, const std::string& type) const;
    // Null when the other bundle is not open.
    Bundle* HomeOf(const AssetAddress& address);

    Value Load(Slot& slot);
    Value Make(Slot& slot);
    ContentReader::Resolver Resolver();
    // Decodes, on the other thread, what the slot still needs.
    void Prepare(Slot* slot, std::function<void()> then);
    void ListReadings(Slot& slot, std::vector<Reading>& readings);
    int DropUnused();

    std::string path_;
    std::string name_;
    std::shared_ptr<ZipReader> archive_;
    std::vector<Slot> slots_;
    std::multimap<std::string, Slot*> byName_;
};

}  // namespace helvon
