#pragma once

#include <functional>
#include <string>

#include "engine/reflect/Boxing.h"
#include "engine/reflect/ContentReader.h"
#include "tools/pack/Plan.h"

namespace helvon {

// What the bakers share: the source files, and the results of earlier runs.
class Bakery {
public:
    Bakery(std::string sourceFolder, std::string cacheFolder);

    // The path is absolute, or counts from the source folder.
    std::string ReadSource(const std::string& path) const;
    // What `bake` gives, or gave in an earlier run. `inputs` must hold everything that the result depends on.
    std::string Cached(std::string_view inputs, const std::function<std::string()>& bake) const;

private:
    std::string sourceFolder_;
    std::string cacheFolder_;
};

// Runs a step of the recipe's baking, and puts its file and line before an error.
void Blame(const AssetRecipe& recipe, const std::function<void()>& step);

// The recipe's settings as a record; an unknown key is refused.
template <class T>
T SettingsOf(const AssetRecipe& recipe) {
    T settings;
    ContentReader().SetFields(TypeOf<T>(), &settings, recipe.settings);
    return settings;
}

}  // namespace helvon
