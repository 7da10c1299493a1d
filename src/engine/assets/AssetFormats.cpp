#include "engine/assets/AssetFormats.h"

#include <map>

#include "engine/assets/BundleIndex.h"
#include "engine/assets/TextAsset.h"
#include "engine/reflect/Json.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

namespace helvon {
namespace {

using Resolver = ContentReader::Resolver;

// For an asset that is complete once it is decoded.
AssetMaker Ready(std::shared_ptr<Asset> asset) {
    return [asset = std::move(asset)](const Resolver&) { return Box(asset); };
}

AssetMaker DecodeText(std::string bytes) {
    auto asset = std::make_shared<TextAsset>();
    asset->text = std::move(bytes);
    return Ready(asset);
}

AssetMaker DecodeScene(std::string bytes) {
    return [descriptions = ParseJson(bytes)](const Resolver&) { return descriptions; };
}

AssetMaker DecodeTemplate(std::string bytes) {
    return [description = ParseJson(bytes)](const Resolver& resolve) {
        return Box(BuildObjects(Value::List{description}, Scenes::Current().Templates(), resolve).front());
    };
}

AssetMaker DecodeFields(const std::string& className, const std::string& bytes) {
    return [className, fields = ParseJson(bytes)](const Resolver& resolve) {
        const Type& type = Registry::Get(className);
        if (!type.IsA(TypeOf<Asset>()) || !type.makeValue) throw Error("{} is not a class of assets", className);
        Value asset = type.makeValue();
        ContentReader(resolve).SetFields(type, asset.AsInstance(type), fields);
        return asset;
    };
}

const std::map<std::string, AssetMaker (*)(std::string)> kFormats = {
    {BundleIndex::kScene, DecodeScene},
    {BundleIndex::kTemplate, DecodeTemplate},
    {"TextAsset", DecodeText},
};

}  // namespace

AssetMaker DecodeAsset(const std::string& type, std::string bytes) {
    const auto format = kFormats.find(type);
    return format == kFormats.end() ? DecodeFields(type, bytes) : format->second(std::move(bytes));
}

}  // namespace helvon
