#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Ref.h"

namespace helvon {

// Any value that crosses the registry: an argument, a field's content, a JSON document. Copies are cheap and share
// their text, list, map or record. Boxing.h converts between values and C++ types. The As... functions throw an
// Error that says what was expected and what was found.
class Value {
public:
    enum class Tag : uint8_t { Nil, Bool, Integer, Float, Double, String, Entity, Shared, Record, List, Map, Class };

    struct Entry;
    using List = std::vector<Value>;
    using Map = std::vector<Entry>;  // In the order of insertion.

    Value() = default;
    Value(bool flag) : tag_(Tag::Bool), integer_(flag) {}
    Value(int integer) : tag_(Tag::Integer), integer_(integer) {}
    Value(int64_t integer) : tag_(Tag::Integer), integer_(integer) {}
    Value(float number) : tag_(Tag::Float), number_(number) {}
    Value(double number) : tag_(Tag::Double), number_(number) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(std::string text);
    Value(List list);
    Value(Map map);
    Value(const Type* type) : tag_(type ? Tag::Class : Tag::Nil), type_(type) {}
    Value(const void*) = delete;  // Any other pointer would turn into a boolean.

    // A missing or destroyed object gives nil.
    static Value OfEntity(EntityId id);
    static Value OfShared(std::shared_ptr<Object> object);
    static Value OfObject(Object* object);
    static Value OfRecord(const Type& type, std::shared_ptr<void> record);

    Tag GetTag() const { return tag_; }
    bool IsNil() const { return tag_ == Tag::Nil; }
    bool IsNumber() const { return tag_ == Tag::Integer || tag_ == Tag::Float || tag_ == Tag::Double; }

    bool AsBool() const;
    // Cuts off a fraction.
    int64_t AsInteger() const { return tag_ == Tag::Integer ? integer_ : TruncatedNumber(); }
    double AsNumber() const {
        if (!IsNumber()) ThrowExpected("a number");
        return tag_ == Tag::Integer ? static_cast<double>(integer_) : number_;
    }
    const std::string& AsString() const;
    const List& AsList() const;
    const Map& AsMap() const;
    const Type& AsClass() const;
    EntityId AsEntityId() const;

    // Null for nil. Throws for a destroyed object and for one that is not a `type`.
    Object* AsObject(const Type& type) const;
    // What the members of `type` take as their instance: the Object, or the record. Throws for nil too.
    void* AsInstance(const Type& type) const;
    // The class of the object or record; null for a destroyed object and for all other values.
    const Type* InstanceType() const;

    // The entry of a map under that key, or nil.
    const Value& operator[](std::string_view key) const;

    // For messages: "a number", "a Button".
    std::string Describe() const;
    [[noreturn]] void ThrowExpected(std::string_view expected) const;

private:
    Value(Tag tag, std::shared_ptr<void> held) : tag_(tag), held_(std::move(held)) {}

    int64_t TruncatedNumber() const;
    Object* HeldObject() const;

    Tag tag_ = Tag::Nil;
    union {
        int64_t integer_ = 0;
        double number_;
        EntityId entity_;
        const Type* type_;  // Of a class or a record.
    };
    std::shared_ptr<void> held_;
};

struct Value::Entry {
    Value key;
    Value value;
};

}  // namespace helvon
