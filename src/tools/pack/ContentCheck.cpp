#include "tools/pack/ContentCheck.h"

#include "engine/assets/Assets.h"

namespace helvon {
namespace {

void CheckAsset(const AssetRecipe& recipe, Bundle& bundle) {
    const bool isScene = recipe.type == BundleIndex::kScene;
    try {
        if (isScene) {
            Scene scene(recipe.name);
            bundle.BuildScene(scene);
        } else {
            bundle.Load(recipe.name, Registry::Get(recipe.type));
        }
    } catch (const BundleError& error) {
        // Described objects carry a file and line of their own.
        if (isScene || recipe.type == BundleIndex::kTemplate) throw Error(error.Cause());
        throw Error("{}: {}: {}", recipe.source, recipe.name, error.Cause());
    }
}

}  // namespace

void CheckContent(const Plan& plan, const std::string& packagedFolder, const std::string& cdnFolder) {
    const World world(Clock::Mode::Stepped);
    Assets& assets = Assets::Current();
    assets.OpenBuiltIn(packagedFolder);
    for (const BundlePlan& bundle : plan.bundles) {
        if (bundle.name != Assets::kBuiltIn) Bundle::Open(cdnFolder + "/" + bundle.name);
    }
    // Scenes come last, so that a fault in what they use is reported for itself.
    for (const bool scenes : {false, true}) {
        for (const BundlePlan& bundle : plan.bundles) {
            for (const AssetRecipe& recipe : bundle.assets) {
                if ((recipe.type == BundleIndex::kScene) == scenes) CheckAsset(recipe, *assets.FindBundle(bundle.name));
            }
        }
    }
}

}  // namespace helvon
