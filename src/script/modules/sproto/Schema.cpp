#include "script/modules/sproto/Schema.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "script/modules/sproto/Format.h"

namespace helvon::lua::sproto {
namespace {

// The tags of the structs that make up a schema.
enum SchemaTag { kTypes, kProtocols };
enum TypeTag { kName, kFields };
enum FieldTag { kKind = 1, kDetail, kFieldTag, kIsArray, kKeyTag, kMapsToValue };
enum ProtocolTag { kProtocolTag = 1, kRequest, kResponse, kEmptyResponse };

constexpr int64_t kMostDecimals = 18;
constexpr int64_t kLargestTag = 32767;

// One struct of the schema, by tag.
class Entry {
public:
    explicit Entry(std::string_view bytes) {
        ReadStruct(bytes, [this](int64_t tag, const Slot& slot) {
            if (tag < Count(slots_)) slots_[tag] = slot;
        });
    }

    bool Has(int tag) const { return slots_[tag].has_value(); }
    std::string Name() const { return std::string(Get(kName).AsBlock()); }
    bool Flag(int tag) const { return Has(tag) && Get(tag).AsInteger() != 0; }
    int Number(int tag, int64_t largest) const {
        const int64_t number = Get(tag).AsInteger();
        if (number < 0 || number > largest) throw Error("the schema has {} where at most {} may be", number, largest);
        return static_cast<int>(number);
    }
    const StructType* Type(int tag, const Schema& schema) const {
        return &schema.types[Number(tag, Count(schema.types) - 1)];
    }
    std::vector<Entry> List(int tag) const {
        std::vector<Entry> entries;
        if (Has(tag)) ReadBlocks(Get(tag).AsBlock(), [&](std::string_view bytes) { entries.emplace_back(bytes); });
        return entries;
    }

private:
    const Slot& Get(int tag) const {
        if (!Has(tag)) throw Error("the schema is incomplete");
        return *slots_[tag];
    }

    std::array<std::optional<Slot>, kMapsToValue + 1> slots_;
};

FieldType ReadField(const Entry& entry, const Schema& schema) {
    using Kind = FieldType::Kind;
    FieldType field{.name = entry.Name(), .tag = entry.Number(kFieldTag, kLargestTag), .isArray = entry.Flag(kIsArray)};
    if (entry.Has(kKind)) field.kind = static_cast<Kind>(entry.Number(kKind, static_cast<int>(Kind::Double)));
    if (field.kind == Kind::Struct) field.type = entry.Type(kDetail, schema);
    if (field.kind == Kind::Integer && entry.Has(kDetail))
        field.scale = std::pow(10, entry.Number(kDetail, kMostDecimals));
    return field;
}

void LinkMap(const Entry& entry, FieldType& field) {
    if (!entry.Has(kKeyTag)) return;
    field.key = field.isArray && field.type ? field.type->Find(entry.Number(kKeyTag, kLargestTag)) : nullptr;
    if (!field.key || field.key->isArray || field.key->type)
        throw Error("{} has no key that a map can use", field.name);
    if (!entry.Flag(kMapsToValue)) return;

    const std::vector<FieldType>& pair = field.type->fields;
    if (pair.size() != 2) throw Error("{} needs a struct of two fields", field.name);
    field.value = field.key == &pair.front() ? &pair.back() : &pair.front();
}

Protocol ReadProtocol(const Entry& entry, const Schema& schema) {
    return {.name = entry.Name(),
            .tag = entry.Number(kProtocolTag, INT32_MAX),
            .request = entry.Has(kRequest) ? entry.Type(kRequest, schema) : nullptr,
            .response = entry.Has(kResponse) ? entry.Type(kResponse, schema) : nullptr,
            .hasEmptyResponse = entry.Flag(kEmptyResponse)};
}

}  // namespace

const FieldType* StructType::Find(int64_t tag) const {
    const auto found =
        std::partition_point(fields.begin(), fields.end(), [tag](const FieldType& field) { return field.tag < tag; });
    return found != fields.end() && found->tag == tag ? &*found : nullptr;
}

Schema::Schema(std::string_view bytes) {
    const Entry schema(bytes);
    const std::vector<Entry> typeEntries = schema.List(kTypes);
    types.resize(typeEntries.size());
    for (size_t i = 0; i < types.size(); ++i) {
        StructType& type = types[i];
        type.name = typeEntries[i].Name();
        for (const Entry& entry : typeEntries[i].List(kFields)) {
            FieldType field = ReadField(entry, *this);
            if (!type.fields.empty() && field.tag <= type.fields.back().tag)
                throw Error("the tags of {} do not rise", type.name);
            type.fields.push_back(std::move(field));
        }
    }
    // A map's key may belong to a type that comes later.
    for (size_t i = 0; i < types.size(); ++i) {
        const std::vector<Entry> entries = typeEntries[i].List(kFields);
        for (size_t k = 0; k < entries.size(); ++k) LinkMap(entries[k], types[i].fields[k]);
    }
    for (const Entry& entry : schema.List(kProtocols)) protocols.push_back(ReadProtocol(entry, *this));
}

}  // namespace helvon::lua::sproto
