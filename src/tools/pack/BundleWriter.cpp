#include "tools/pack/BundleWriter.h"

#include <algorithm>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/reflect/Json.h"
#include "tools/pack/ZipWriter.h"

namespace helvon {
namespace {

void NoteReferences(const Value& value, std::vector<AssetAddress>& uses) {
    if (value.GetTag() == Value::Tag::List) {
        for (const Value& element : value.AsList()) NoteReferences(element, uses);
    } else if (value.GetTag() == Value::Tag::Map && value["$asset"].IsNil()) {
        for (const Value::Entry& entry : value.AsMap()) NoteReferences(entry.value, uses);
    } else if (value.GetTag() == Value::Tag::Map) {
        const AssetAddress address = AssetAddress::Of(value);
        if (std::find(uses.begin(), uses.end(), address) == uses.end()) uses.push_back(address);
    }
}

}  // namespace

BundleWriter::BundleWriter(std::string name) : index_{BundleIndex::kFormat, std::move(name)} {}

void BundleWriter::Add(BundleIndex::Entry entry, std::string bytes) {
    if (!files_.emplace(entry.File(), std::move(bytes)).second)
        throw Error("{} holds {} twice", index_.name, entry.File());
    NoteReferences(entry.fields, entry.uses);
    index_.entries.push_back(std::move(entry));
}

void BundleWriter::AddDescribed(BundleIndex::Entry entry, const Value& description) {
    entry.extension = ".json";
    NoteReferences(description, entry.uses);
    Add(std::move(entry), WriteJson(description));
}

std::vector<std::string> BundleWriter::Dependencies() const {
    std::set<std::string> bundles;
    for (const BundleIndex::Entry& entry : index_.entries) {
        for (const AssetAddress& address : entry.uses) bundles.insert(address.bundle);
    }
    bundles.erase("");
    bundles.erase(Assets::kBuiltIn);
    return {bundles.begin(), bundles.end()};
}

std::string BundleWriter::Finish() {
    files_[BundleIndex::kEntryName] = ToJson(index_);
    return WriteZip(files_);
}

}  // namespace helvon
