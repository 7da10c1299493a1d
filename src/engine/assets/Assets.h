#pragma once

// The world's open bundles. It lets Scenes::Load find a scene in any of them, and it holds the built-in bundle, which
// ships with the app: the start scene, the built-in games, the fonts and the resources that code asks for by name.
// Only the index of that one is read at the start.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetWorker.h"
#include "engine/assets/Bundle.h"
#include "engine/scene/Scenes.h"

namespace helvon {

class Assets : public Service {
public:
    // Its name, and that of its file in the packaged content.
    static constexpr const char* kBuiltIn = "builtin.bundle";
    static constexpr const char* kDefaultFont = "font/Default";

    struct Counts {
        int bundles = 0;  // Apart from the built-in one.
        int assets = 0;   // Decoded, and held by an open bundle.
        int templates = 0;
    };

    static Assets& Current() { return World::Current().Get<Assets>(); }

    Assets();

    // Also sets the default font. Throws when the folder holds no sound built-in bundle.
    void OpenBuiltIn(const std::string& packagedFolder);
    // A built-in resource, such as "login" or "mat/NumberMaterial1"; empty when there is none.
    template <std::derived_from<Asset> T>
    static std::shared_ptr<T> Resource(const std::string& name) {
        return Unbox<std::shared_ptr<T>>(Resource(name, TypeOf<T>()));
    }
    static Ref<SceneObject> ResourceTemplate(const std::string& name);
    static Value Resource(const std::string& name, const Type& type);

    // The one of that name that was opened last; null when none is open.
    std::shared_ptr<Bundle> FindBundle(const std::string& name) const;

    // Like Scenes::Load, but the scene's pictures and sounds are decoded on another thread first.
    std::shared_ptr<Operation> LoadScene(const std::string& name, LoadMode mode = LoadMode::Replace);
    // Decodes those on that thread while this one runs `meanwhile`, and returns when both are done.
    void PrepareScene(const std::string& name, const std::function<void()>& meanwhile);

    // Within two frames, frees the assets that only their bundle holds, and the templates of unloaded bundles to
    // which no registered field of any component refers.
    std::shared_ptr<Operation> UnloadUnused();
    Counts LiveCounts() const;

    void OnPhase(Phase phase) override;
    bool IsBusy() const override { return worker_.IsBusy(); }

private:
    friend class Bundle;

    struct SceneLoad {
        std::shared_ptr<Operation> change;
        std::shared_ptr<Operation> whole;
    };

    void Add(std::shared_ptr<Bundle> bundle);
    Bundle* BundleWithScene(const std::string& name) const;
    void DropUnusedAssets();

    std::vector<std::shared_ptr<Bundle>> bundles_;  // The newest first.
    std::vector<Ref<SceneNode>> strayTemplates_;
    std::vector<SceneLoad> sceneLoads_;
    std::vector<std::shared_ptr<Operation>> sweeps_;
    AssetWorker worker_;
};

}  // namespace helvon
