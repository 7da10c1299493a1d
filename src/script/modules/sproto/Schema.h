#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace helvon::lua::sproto {

struct StructType;

struct FieldType {
    enum class Kind { Integer, Boolean, String, Double, Struct };

    std::string name;
    int tag = -1;
    Kind kind = Kind::Struct;
    const StructType* type = nullptr;  // Of a struct.
    double scale = 1;                  // An integer with two decimal places travels as a hundred times its value.
    bool isArray = false;
    // With a key, an array of structs is a map to the structs or, if there is a `value`, to that field of theirs.
    const FieldType* key = nullptr;
    const FieldType* value = nullptr;
};

struct StructType {
    std::string name;
    std::vector<FieldType> fields;  // By rising tag.

    const FieldType* Find(int64_t tag) const;
};

struct Protocol {
    std::string name;
    int64_t tag = -1;
    const StructType* request = nullptr;
    const StructType* response = nullptr;
    bool hasEmptyResponse = false;
};

// Its parts point at each other, so it stays where it was made.
struct Schema {
    // From the message that describes it. Throws for one that is damaged or contradicts itself.
    explicit Schema(std::string_view bytes);
    Schema(const Schema&) = delete;
    Schema& operator=(const Schema&) = delete;

    std::vector<StructType> types;
    std::vector<Protocol> protocols;
};

}  // namespace helvon::lua::sproto
