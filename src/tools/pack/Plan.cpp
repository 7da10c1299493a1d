/*
 * Runs a content folder's Lua compiler and turns the value it returns into a typed Plan. Plan::Of
 * gathers what the script needs to know of the engine into one job value, and the REFLECT blocks
 * below name the fields through which the result is unboxed.
 */
#include "tools/pack/Plan.h"

#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/reflect/Reflect.h"
#include "script/LuaGameBundles.h"
#include "script/content/ContentScript.h"

namespace helvon {

Plan Plan::Of(const std::string& source) {
    const std::string compiler = source + "/kit/compile.lua";
    if (!FileExists(compiler)) throw Error("{} is not a content folder: it has no kit/compile.lua", source);

    // Maps each accepted class name to the engine's own: a type Foo with the alias Bar gives Foo
    // to Foo and Bar to Foo, so the script can look up either.
    Value::Map classes;
    for (const Type* type : Registry::All()) {
        classes.push_back({type->name, type->name});
        for (const std::string& alias : type->aliases) classes.push_back({alias, type->name});
    }
    Value::List scriptFolders;
    for (const std::string& bundle : LuaGameBundles()) scriptFolders.push_back(FolderOfLuaBundle(bundle));
    const Value::Map job = {{"root", source},
                            {"files", Box(ListFiles(source))},
                            {"classes", classes},
                            {"builtIn", Assets::kBuiltIn},
                            {"scriptFolders", scriptFolders}};
    return Unbox<Plan>(RunContentScript(compiler, job));
}

// The quoted names are the keys that the script's tables use for these fields; a name changed here
// must change there as well.
REFLECT(AssetRecipe) {
    type.field("kind", &AssetRecipe::kind, Content)
        .field("type", &AssetRecipe::type, Content)
        .field("name", &AssetRecipe::name, Content)
        .field("folder", &AssetRecipe::folder, Content)
        .field("source", &AssetRecipe::source, Content)
        .field("settings", &AssetRecipe::settings, Content)
        .field("fields", &AssetRecipe::fields, Content);
}

REFLECT(BundlePlan) {
    type.field("name", &BundlePlan::name, Content)
        .field("cdnOnly", &BundlePlan::cdnOnly, Content)
        .field("assets", &BundlePlan::assets, Content);
}

REFLECT(PlainFile) {
    type.field("name", &PlainFile::name, Content)
        .field("bytes", &PlainFile::bytes, Content)
        .field("cdnOnly", &PlainFile::cdnOnly, Content);
}

REFLECT(Plan) {
    type.field("bundles", &Plan::bundles, Content)
        .field("files", &Plan::files, Content)
        .field("scripts", &Plan::scripts, Content);
}

}  // namespace helvon
