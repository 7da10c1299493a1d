#include "tools/pack/AssetKinds.h"

#include "engine/core/Cipher.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Reflect.h"
#include "engine/world/navigation/NavMeshBaker.h"
#include "tools/pack/pictures/Atlas.h"
#include "tools/pack/pictures/Picture.h"
#include "tools/pack/sounds/Mp3.h"
#include "tools/pack/sounds/Synthesiser.h"

namespace helvon {

// A box of the ground of a navigation mesh, turned about y by that many degrees.
struct NavBox {
    Vector3 center;
    Vector3 size = Vector3::One();
    float turn = 0;
};

struct NavMeshRecipe {
    std::vector<NavBox> boxes;
    NavMeshSettings settings;
};

REFLECT(NavBox) {
    type.field("center", &NavBox::center, Content)
        .field("size", &NavBox::size, Content)
        .field("turn", &NavBox::turn, Content);
}

REFLECT(NavMeshRecipe) {
    type.field("boxes", &NavMeshRecipe::boxes, Content).field("settings", &NavMeshRecipe::settings, Content);
}

namespace {

constexpr std::string_view kSpriteKind = "sprite";

BundleIndex::Entry EntryFor(const AssetRecipe& recipe, std::string extension = "") {
    return {recipe.name, recipe.type, std::move(extension), {}, recipe.fields};
}

void BakeDescribed(const AssetRecipe& recipe, const Bakery&, BundleWriter& bundle) {
    bundle.AddDescribed(EntryFor(recipe), recipe.settings);
}

void BakeBytes(const AssetRecipe& recipe, const Bakery& bakery, BundleWriter& bundle) {
    const Value& file = recipe.settings["file"];
    bundle.Add(EntryFor(recipe, recipe.settings["extension"].AsString()),
               file.IsNil() ? recipe.settings["text"].AsString() : bakery.ReadSource(file.AsString()));
}

void BakeTexture(const AssetRecipe& recipe, const Bakery& bakery, BundleWriter& bundle) {
    const Picture picture = Picture::Read(recipe, bakery);
    bundle.Add(EntryFor(recipe, ".png"),
               bakery.Cached("texture " + picture.Fingerprint(), [&] { return picture.Paint().EncodePng(); }));
}

void BakeSound(const AssetRecipe& recipe, const Bakery& bakery, BundleWriter& bundle) {
    const auto bake = [&] { return EncodeMp3(Synthesise(SettingsOf<Score>(recipe)), kSynthesiserRate); };
    bundle.Add(EntryFor(recipe, ".mp3"), bakery.Cached("sound " + WriteJson(recipe.settings), bake));
}

void BakeNavigation(const AssetRecipe& recipe, const Bakery& bakery, BundleWriter& bundle) {
    const auto recipeOf = SettingsOf<NavMeshRecipe>(recipe);
    const auto bake = [&] {
        NavGeometry ground;
        for (const NavBox& box : recipeOf.boxes) {
            ground.AddBox({{}, box.size},
                          Matrix4::Placement(box.center, Quaternion::Euler({0, box.turn, 0}), Vector3::One()));
        }
        return Base64Encode(BakeNavMesh(ground, recipeOf.settings));
    };
    const std::string baked = bakery.Cached("navmesh " + WriteJson(recipe.settings), bake);
    bundle.AddDescribed(EntryFor(recipe), Value::Map{{"baked", Value(baked)}});
}

const std::map<std::string, void (*)(const AssetRecipe&, const Bakery&, BundleWriter&)> kBakers = {
    {"bytes", BakeBytes}, {"described", BakeDescribed}, {"navmesh", BakeNavigation},
    {"sound", BakeSound}, {"texture", BakeTexture},
};

}  // namespace

void BakeAssets(const BundlePlan& plan, const Bakery& bakery, BundleWriter& bundle) {
    // Each content folder has atlases of its own, so that showing one game decodes nothing of another.
    std::map<std::string, std::vector<AssetRecipe>> spritesByFolder;
    for (const AssetRecipe& recipe : plan.assets) {
        if (recipe.kind == kSpriteKind) {
            spritesByFolder[recipe.folder].push_back(recipe);
            continue;
        }
        Blame(recipe, [&] {
            const auto baker = kBakers.find(recipe.kind);
            if (baker == kBakers.end()) throw Error("there is no kind of asset \"{}\"", recipe.kind);
            baker->second(recipe, bakery, bundle);
        });
    }
    for (const auto& [folder, sprites] : spritesByFolder) BakeSprites(folder + "/atlas", sprites, bakery, bundle);
}

}  // namespace helvon
