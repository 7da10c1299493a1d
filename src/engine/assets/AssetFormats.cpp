/*
 * Turns the stored bytes of a bundle's entry into an asset in two halves. DecodeAsset picks a
 * decoder by the entry's type and does the work that needs no world, possibly on the worker's
 * thread. The maker that it returns runs later on the main thread, where it can resolve references
 * and build objects in the world's template scene. Types that are not in the table are read as
 * JSON fields of an asset class.
 */
#include "engine/assets/AssetFormats.h"

#include <map>

#include "engine/assets/BundleIndex.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Files.h"
#include "engine/reflect/Json.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/world/model/GltfModel.h"

namespace helvon {
namespace {

using Resolver = ContentReader::Resolver;

// For an asset that is complete once it is decoded.
AssetMaker Ready(std::shared_ptr<Asset> asset) {
    // Such an asset refers to no others, so the resolver goes unused.
    return [asset = std::move(asset)](const Resolver&) { return Box(asset); };
}

AssetMaker DecodeText(StoredAsset& stored) {
    auto asset = std::make_shared<TextAsset>();
    // The decoders may empty `stored`, since DecodeAsset owns its copy.
    asset->text = std::move(stored.bytes);
    return Ready(asset);
}

AssetMaker DecodeTexture(StoredAsset& stored) {
    return Ready(std::make_shared<Texture>(Bitmap::Decode(stored.bytes, stored.name)));
}

AssetMaker DecodeFont(StoredAsset& stored) {
    return Ready(std::make_shared<Font>(std::move(stored.bytes), stored.name));
}

AssetMaker DecodeSound(StoredAsset& stored) {
    auto clip = std::make_shared<AudioClip>(stored.name, std::move(stored.bytes));
    // In the background the sound is decoded at once; on the main thread that is put off, to keep
    // the load short.
    if (stored.isInBackground) clip->Decode();
    return Ready(clip);
}

AssetMaker DecodeScene(StoredAsset& stored) {
    return [descriptions = ParseJson(stored.bytes)](const Resolver&) { return descriptions; };
}

AssetMaker DecodeTemplate(StoredAsset& stored) {
    if (stored.extension == ".glb" || stored.extension == ".gltf") {
        // The model is built only in the maker, because it goes into the template scene of the
        // current world.
        return [bytes = std::move(stored.bytes), name = FileName(stored.name)](const Resolver&) {
            return Box(LoadGltfModel(bytes, name, &Scenes::Current().Templates()));
        };
    }
    // The stored description is a single object, while BuildObjects takes a list: it is wrapped in
    // a list of one, and the first result is the template.
    return [description = ParseJson(stored.bytes)](const Resolver& resolve) {
        return Box(BuildObjects(Value::List{description}, Scenes::Current().Templates(), resolve).front());
    };
}

AssetMaker DecodeFields(const StoredAsset& stored) {
    return [className = stored.type, fields = ParseJson(stored.bytes)](const Resolver& resolve) {
        const Type& type = Registry::Get(className);
        // The class name comes from the content, so it has to be checked: it must derive from
        // Asset, and it must be possible to create one.
        if (!type.IsA(TypeOf<Asset>()) || !type.makeValue) throw Error("{} is not a class of assets", className);
        Value asset = type.makeValue();
        // The fields are written into the instance that `asset` holds, so the value returned is
        // the filled one.
        ContentReader(resolve).SetFields(type, asset.AsInstance(type), fields);
        return asset;
    };
}

const std::map<std::string, AssetMaker (*)(StoredAsset&)> kFormats = {
    {BundleIndex::kScene, DecodeScene}, {BundleIndex::kTemplate, DecodeTemplate},
    {"AudioClip", DecodeSound},         {"Font", DecodeFont},
    {"TextAsset", DecodeText},          {"Texture", DecodeTexture},
};

}  // namespace

AssetMaker DecodeAsset(StoredAsset stored) {
    const auto format = kFormats.find(stored.type);
    return format == kFormats.end() ? DecodeFields(stored) : format->second(stored);
}

}  // namespace helvon
