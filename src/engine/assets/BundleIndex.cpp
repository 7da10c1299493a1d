/*
 * Registers the fields of the bundle index, its entries and its asset addresses as Content, and
 * builds an address from a reference in an asset's description.
 */
#include "engine/assets/BundleIndex.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

AssetAddress AssetAddress::Of(const Value& reference) {
    // The keys of a reference differ from the registered field names: the asset's name stands
    // under "$asset". The order here is that of the struct's members.
    return {Unbox<std::string>(reference["bundle"]), reference["type"].AsString(), reference["$asset"].AsString()};
}

REFLECT(AssetAddress) {
    type.field("bundle", &AssetAddress::bundle, Content)
        .field("type", &AssetAddress::type, Content)
        .field("name", &AssetAddress::name, Content);
}

REFLECT(BundleIndex::Entry) {
    type.field("name", &BundleIndex::Entry::name, Content)
        .field("type", &BundleIndex::Entry::type, Content)
        .field("extension", &BundleIndex::Entry::extension, Content)
        .field("uses", &BundleIndex::Entry::uses, Content)
        .field("fields", &BundleIndex::Entry::fields, Content);
}

REFLECT(BundleIndex) {
    type.field("format", &BundleIndex::format, Content)
        .field("name", &BundleIndex::name, Content)
        .field("entries", &BundleIndex::entries, Content);
}

}  // namespace helvon
