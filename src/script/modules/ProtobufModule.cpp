#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include "script/modules/Modules.h"
#include "script/modules/Wire.h"

namespace helvon::lua {
namespace {

namespace proto = google::protobuf;
using proto::FieldDescriptor;
using proto::Message;
using proto::Reflection;

constexpr const char* kCatalogue = "protobuf catalogue";

// The types that one Lua state has registered.
class Catalogue : private proto::DescriptorPool::ErrorCollector {
public:
    void Register(std::string_view descriptorSet) {
        proto::FileDescriptorSet files;
        if (!files.ParseFromString(std::string(descriptorSet))) throw Error("the bytes are no descriptor set");
        for (const proto::FileDescriptorProto& file : files.file()) {
            if (!pool_.BuildFileCollectingErrors(file, this)) throw Error("{}: {}", file.name(), lastError_);
        }
    }

    std::unique_ptr<Message> New(std::string_view typeName) {
        const proto::Descriptor* type = pool_.FindMessageTypeByName(std::string(typeName));
        if (!type) throw Error("the message type {} is not registered", typeName);
        return std::unique_ptr<Message>(factory_.GetPrototype(type)->New());
    }

private:
    void AddError(const std::string&, const std::string&, const Message*, ErrorLocation,
                  const std::string& text) override {
        lastError_ = text;
    }

    proto::DescriptorPool pool_;
    proto::DynamicMessageFactory factory_;
    std::string lastError_;
};

int ExpectMember(lua_State* L, const proto::EnumDescriptor& type) {
    const bool isName = lua_type(L, -1) == LUA_TSTRING;
    const int number = isName ? 0 : ExpectInteger<int>(L, -1);
    const auto* member = isName ? type.FindValueByName(std::string(ToString(L, -1))) : type.FindValueByNumber(number);
    if (member) return member->number();
    // Only the enumerations of the newer syntax may hold any number.
    if (!isName && type.file()->syntax() == proto::FileDescriptor::SYNTAX_PROTO3) return number;
    throw Error("{} has no such member", type.full_name());
}

void FillMessage(lua_State* L, Message& message, int depth);

// Sets the field to the value on top of the stack, or appends that to a repeated one.
void Store(lua_State* L, Message& message, const FieldDescriptor* field, int depth) {
    const Reflection& reflection = *message.GetReflection();
    const auto store = [&]<class T>(void (Reflection::*set)(Message*, const FieldDescriptor*, T) const,
                                    decltype(set) add, T value) {
        (reflection.*(field->is_repeated() ? add : set))(&message, field, std::move(value));
    };
    using R = Reflection;
    switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: return store(&R::SetInt32, &R::AddInt32, ExpectInteger<int32_t>(L, -1));
        case FieldDescriptor::CPPTYPE_INT64: return store(&R::SetInt64, &R::AddInt64, ExpectSigned(L, -1));
        case FieldDescriptor::CPPTYPE_UINT32:
            return store(&R::SetUInt32, &R::AddUInt32, ExpectInteger<uint32_t>(L, -1));
        case FieldDescriptor::CPPTYPE_UINT64: return store(&R::SetUInt64, &R::AddUInt64, ExpectUnsigned(L, -1));
        case FieldDescriptor::CPPTYPE_DOUBLE: return store(&R::SetDouble, &R::AddDouble, ExpectNumber(L, -1));
        case FieldDescriptor::CPPTYPE_FLOAT:
            return store(&R::SetFloat, &R::AddFloat, static_cast<float>(ExpectNumber(L, -1)));
        case FieldDescriptor::CPPTYPE_BOOL: return store(&R::SetBool, &R::AddBool, ExpectBoolean(L, -1));
        case FieldDescriptor::CPPTYPE_STRING:
            return store(&R::SetString, &R::AddString, std::string(ExpectString(L, -1)));
        case FieldDescriptor::CPPTYPE_ENUM:
            return store(&R::SetEnumValue, &R::AddEnumValue, ExpectMember(L, *field->enum_type()));
        case FieldDescriptor::CPPTYPE_MESSAGE:
            return FillMessage(L,
                               field->is_repeated() ? *reflection.AddMessage(&message, field)
                                                    : *reflection.MutableMessage(&message, field),
                               depth + 1);
    }
}

void FillField(lua_State* L, Message& message, const FieldDescriptor* field, int depth) {
    if (!field->is_repeated()) return Store(L, message, field, depth);
    ExpectTable(L, -1);
    const int table = lua_gettop(L);
    if (!field->is_map()) {
        for (int i = 1; i <= static_cast<int>(lua_objlen(L, table)); ++i, lua_pop(L, 1)) {
            lua_rawgeti(L, table, i);
            Store(L, message, field, depth);
        }
        return;
    }
    // On the wire, an entry is a message of its own.
    for (lua_pushnil(L); lua_next(L, table);) {
        EnterMessage(L, depth + 1);
        Message& entry = *message.GetReflection()->AddMessage(&message, field);
        Store(L, entry, field->message_type()->map_value(), depth + 1);
        lua_pop(L, 1);
        Store(L, entry, field->message_type()->map_key(), depth + 1);
    }
}

// From the table on top of the stack.
void FillMessage(lua_State* L, Message& message, int depth) {
    EnterMessage(L, depth);
    ExpectTable(L, -1);
    const proto::Descriptor& type = *message.GetDescriptor();
    for (int i = 0; i < type.field_count(); ++i) {
        const FieldDescriptor* field = type.field(i);
        lua_getfield(L, -1, field->name().c_str());
        if (!lua_isnil(L, -1)) InField(field->name(), [&] { FillField(L, message, field, depth); });
        lua_pop(L, 1);
    }
}

void PushMember(lua_State* L, const proto::EnumDescriptor& type, int number) {
    const proto::EnumValueDescriptor* member = type.FindValueByNumber(number);
    member ? PushString(L, member->name()) : PushInteger(L, number);
}

void PushMessage(lua_State* L, const Message& message, int depth);

// `index` counts only for a repeated field.
void PushElement(lua_State* L, const Message& message, const FieldDescriptor* field, int index, int depth) {
    const Reflection& reflection = *message.GetReflection();
    const auto read = [&](auto get, auto getRepeated) {
        return field->is_repeated() ? (reflection.*getRepeated)(message, field, index)
                                    : (reflection.*get)(message, field);
    };
    using R = Reflection;
    switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: return PushInteger(L, read(&R::GetInt32, &R::GetRepeatedInt32));
        case FieldDescriptor::CPPTYPE_INT64: return PushInteger(L, read(&R::GetInt64, &R::GetRepeatedInt64));
        case FieldDescriptor::CPPTYPE_UINT32: return PushUnsigned(L, read(&R::GetUInt32, &R::GetRepeatedUInt32));
        case FieldDescriptor::CPPTYPE_UINT64: return PushUnsigned(L, read(&R::GetUInt64, &R::GetRepeatedUInt64));
        case FieldDescriptor::CPPTYPE_DOUBLE: return lua_pushnumber(L, read(&R::GetDouble, &R::GetRepeatedDouble));
        case FieldDescriptor::CPPTYPE_FLOAT: return lua_pushnumber(L, read(&R::GetFloat, &R::GetRepeatedFloat));
        case FieldDescriptor::CPPTYPE_BOOL: return lua_pushboolean(L, read(&R::GetBool, &R::GetRepeatedBool));
        case FieldDescriptor::CPPTYPE_STRING: return PushString(L, read(&R::GetString, &R::GetRepeatedString));
        case FieldDescriptor::CPPTYPE_ENUM:
            return PushMember(L, *field->enum_type(), read(&R::GetEnumValue, &R::GetRepeatedEnumValue));
        case FieldDescriptor::CPPTYPE_MESSAGE:
            return PushMessage(L,
                               field->is_repeated() ? reflection.GetRepeatedMessage(message, field, index)
                                                    : reflection.GetMessage(message, field),
                               depth + 1);
    }
}

void PushRepeated(lua_State* L, const Message& message, const FieldDescriptor* field, int depth) {
    const Reflection& reflection = *message.GetReflection();
    lua_newtable(L);
    const int table = lua_gettop(L);
    for (int i = 0, count = reflection.FieldSize(message, field); i < count; ++i) {
        if (field->is_map()) {
            const Message& entry = reflection.GetRepeatedMessage(message, field, i);
            PushElement(L, entry, field->message_type()->map_key(), 0, depth + 1);
            PushElement(L, entry, field->message_type()->map_value(), 0, depth + 1);
            SetMapEntry(L, table);
        } else {
            PushElement(L, message, field, i, depth);
            lua_rawseti(L, table, i + 1);
        }
    }
}

void PushMessage(lua_State* L, const Message& message, int depth) {
    EnterMessage(L, depth);
    const proto::Descriptor& type = *message.GetDescriptor();
    lua_createtable(L, 0, type.field_count());
    for (int i = 0; i < type.field_count(); ++i) {
        const FieldDescriptor* field = type.field(i);
        const bool hasDefault = !field->message_type() && !field->containing_oneof();
        if (!field->is_repeated() && !hasDefault && !message.GetReflection()->HasField(message, field)) continue;
        field->is_repeated() ? PushRepeated(L, message, field, depth) : PushElement(L, message, field, 0, depth);
        lua_setfield(L, -2, field->name().c_str());
    }
}

Catalogue& CatalogueOf(lua_State* L) {
    return *static_cast<Catalogue*>(CheckOwner(L, lua_upvalueindex(1), kCatalogue).get());
}

void CheckComplete(const Message& message) {
    if (!message.IsInitialized()) throw Error("required fields are missing: {}", message.InitializationErrorString());
}

int Register(lua_State* L) {
    CatalogueOf(L).Register(ExpectString(L, 1));
    return 0;
}

int Encode(lua_State* L) {
    const std::unique_ptr<Message> message = CatalogueOf(L).New(ExpectString(L, 1));
    lua_settop(L, 2);
    FillMessage(L, *message, 1);
    CheckComplete(*message);

    std::string bytes;
    {
        proto::io::StringOutputStream sink(&bytes);
        proto::io::CodedOutputStream stream(&sink);
        stream.SetSerializationDeterministic(true);
        message->SerializePartialToCodedStream(&stream);
    }
    PushString(L, bytes);
    return 1;
}

int Decode(lua_State* L) {
    const std::unique_ptr<Message> message = CatalogueOf(L).New(ExpectString(L, 1));
    const std::string_view bytes = ExpectString(L, 2);
    // Otherwise a peer could fill standard error with the library's remarks on damaged text.
    const proto::LogSilencer quiet;
    if (!message->ParsePartialFromArray(bytes.data(), Count(bytes))) {
        throw Error("the bytes are no {}", message->GetTypeName());
    }
    CheckComplete(*message);
    PushMessage(L, *message, 1);
    return 1;
}

}  // namespace

int OpenProtobuf(lua_State* L) {
    constexpr luaL_Reg kFunctions[] = {
        {"register", &Guarded<Register>}, {"encode", &Guarded<Encode>}, {"decode", &Guarded<Decode>}, {}};
    lua_newtable(L);
    PushOwner(L, kCatalogue, std::make_shared<Catalogue>());
    luaL_setfuncs(L, kFunctions, 1);
    return 1;
}

}  // namespace helvon::lua
