#include "tools/pack/ContentCheck.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/assets/Assets.h"

namespace helvon {
namespace {

using TemplateKey = std::pair<std::string, std::string>;  // Bundle and name.

struct TemplateUse {
    const AssetRecipe* recipe;
    std::vector<TemplateKey> uses;
};

// The templates that the settings refer to, as "$asset" references of their own bundle or another.
void GatherTemplates(const Value& settings, const std::string& bundle, std::vector<TemplateKey>& found) {
    if (settings.GetTag() == Value::Tag::List) {
        for (const Value& element : settings.AsList()) GatherTemplates(element, bundle, found);
    }
    if (settings.GetTag() != Value::Tag::Map) return;
    const Value& name = settings["$asset"];
    if (name.GetTag() == Value::Tag::String && settings["type"].GetTag() == Value::Tag::String &&
        settings["type"].AsString() == BundleIndex::kTemplate) {
        const Value& home = settings["bundle"];
        found.emplace_back(home.GetTag() == Value::Tag::String ? home.AsString() : bundle, name.AsString());
    }
    for (const Value::Entry& entry : settings.AsMap()) GatherTemplates(entry.value, bundle, found);
}

// A template that holds itself, through others or not, would be made without end. Names the ring.
void CheckRings(const Plan& plan) {
    std::map<TemplateKey, TemplateUse> templates;
    for (const BundlePlan& bundle : plan.bundles) {
        for (const AssetRecipe& recipe : bundle.assets) {
            if (recipe.type != BundleIndex::kTemplate) continue;
            TemplateUse& use = templates[{bundle.name, recipe.name}];
            use.recipe = &recipe;
            GatherTemplates(recipe.settings, bundle.name, use.uses);
        }
    }
    std::map<TemplateKey, bool> done;  // False while its uses are being walked.
    std::vector<TemplateKey> path;
    const std::function<void(const TemplateKey&)> walk = [&](const TemplateKey& key) {
        const auto known = templates.find(key);
        if (known == templates.end()) return;
        if (const auto seen = done.find(key); seen != done.end()) {
            if (seen->second) return;
            std::string ring;
            for (auto step = std::find(path.begin(), path.end(), key); step != path.end(); ++step)
                ring += step->second + " > ";
            throw Error("{}: the template {} holds itself: {}{}", known->second.recipe->source, key.second, ring,
                        key.second);
        }
        done[key] = false;
        path.push_back(key);
        for (const TemplateKey& used : known->second.uses) walk(used);
        path.pop_back();
        done[key] = true;
    };
    for (const auto& [key, use] : templates) walk(key);
}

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
    CheckRings(plan);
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
