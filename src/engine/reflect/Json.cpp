/*
 * Turns JSON text into a Value and a Value into text. ParseJson feeds the parser's events to a
 * ValueBuilder, which keeps a stack of open containers and hands each finished one to its parent.
 * WriteJson walks the value with a Writer that appends to one string. ReadJsonInto parses the
 * whole text first, so malformed text is refused before a field changes.
 */
#include "engine/reflect/Json.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace helvon {
namespace {

// Everything that walks a value recurses, so text from outside must not nest without end.
constexpr size_t kDeepest = 200;

// Builds a Value from the parser's events.
class ValueBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    Value Result() const { return result_; }

    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(int64_t number) override { return Add(number); }
    bool number_unsigned(uint64_t number) override {
        // Whole numbers up to 9223372036854775807 stay integers; larger ones become doubles and
        // may lose their last digits.
        return Add(std::in_range<int64_t>(number) ? Value(static_cast<int64_t>(number)) : static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(size_t) override { return Open(true); }
    bool key(std::string& text) override {
        // The entry waits with an empty value, which the next Add at this level fills.
        open_.back().map.push_back({std::move(text), {}});
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(size_t) override { return Open(false); }
    bool end_array() override { return Close(); }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        // The parser's message begins with its own error number and may end with a quotation, perhaps of a secret.
        std::string_view message = error.what();
        // Cuts up to the first space. With no space, find gives npos, and npos + 1 wraps to 0, so
        // nothing is cut.
        message.remove_prefix(message.find(' ') + 1);
        throw Error("not valid JSON: {}", message.substr(0, message.find("; last read")));
    }

private:
    struct Container {
        bool isMap;
        Value::Map map;
        Value::List list;
    };

    bool Open(bool isMap) {
        // Tested before the push: 200 open containers are allowed and the next one throws.
        if (open_.size() == kDeepest) throw Error("the JSON is nested deeper than {}", kDeepest);
        open_.push_back({isMap});
        return true;
    }

    bool Close() {
        // Taken off the stack before Add, so that it lands in its parent, or becomes the result if
        // it was the outermost.
        Container closed = std::move(open_.back());
        open_.pop_back();
        return Add(closed.isMap ? Value(std::move(closed.map)) : Value(std::move(closed.list)));
    }

    // Where the value goes depends on the innermost open container: the entry that key() has just
    // pushed, the end of the list, or the result if nothing is open.
    bool Add(Value value) {
        if (open_.empty()) {
            result_ = std::move(value);
        } else if (open_.back().isMap) {
            open_.back().map.back().value = std::move(value);
        } else {
            open_.back().list.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> open_;
    Value result_;
};

class Writer {
public:
    std::string Take() { return std::move(text_); }

    void Write(const Value& value) {
        // Plain values count as a level too, so a number inside 199 lists is the deepest that
        // passes. Shared objects that refer to each other in a ring also end here, not in endless
        // recursion.
        if (++depth_ > kDeepest) throw Error("the value is nested deeper than {}", kDeepest);
        switch (value.GetTag()) {
            case Value::Tag::Nil: text_ += "null"; break;
            case Value::Tag::Bool: text_ += value.AsBool() ? "true" : "false"; break;
            case Value::Tag::Integer: text_ += fmt::to_string(value.AsInteger()); break;
            // Narrowed back to float to get the shortest text: 0.1f is written as 0.1, while as a
            // double it would be 0.10000000149011612.
            case Value::Tag::Float: WriteNumber(static_cast<float>(value.AsNumber())); break;
            case Value::Tag::Double: WriteNumber(value.AsNumber()); break;
            case Value::Tag::String: WriteString(value.AsString()); break;
            case Value::Tag::Class: WriteString(value.AsClass().name); break;
            case Value::Tag::List: WriteList(value.AsList()); break;
            case Value::Tag::Map: WriteMap(value.AsMap()); break;
            case Value::Tag::Record:
            case Value::Tag::Shared: WriteMap(FieldsOf(value)); break;
            case Value::Tag::Entity: throw Error("{} cannot be written as JSON", value.Describe());
        }
        --depth_;
    }

private:
    static Value::Map FieldsOf(const Value& value) {
        const Type& type = *value.InstanceType();
        Value::Map fields;
        for (const Field* field : type.layout) {
            // Properties have no address and are left out, as are Transient fields.
            if (!field->address || (field->access & Transient)) continue;
            fields.push_back({field->name, field->Get(value.AsInstance(type))});
        }
        return fields;
    }

    template <class Number>
    void WriteNumber(Number number) {
        // JSON has no form for infinity or NaN.
        text_ += std::isfinite(number) ? fmt::format("{}", number) : "null";
    }

    // Damaged UTF-8 is replaced, so that what is written can always be read again.
    void WriteString(std::string_view string) {
        text_ += nlohmann::json(string).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    void WriteList(const Value::List& list) {
        text_ += '[';
        for (const Value& element : list) {
            if (&element != list.data()) text_ += ',';
            Write(element);
        }
        text_ += ']';
    }

    void WriteMap(const Value::Map& map) {
        text_ += '{';
        for (const Value::Entry& entry : map) {
            if (&entry != map.data()) text_ += ',';
            // JSON keys must be strings, so the number 3 becomes "3". WriteJson makes a Writer of
            // its own, which keeps the bare number out of this one's text.
            WriteString(entry.key.IsNumber() ? WriteJson(entry.key) : entry.key.AsString());
            text_ += ':';
            Write(entry.value);
        }
        text_ += '}';
    }

    std::string text_;
    size_t depth_ = 0;
};

}  // namespace

Value ParseJson(std::string_view text) {
    ValueBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return builder.Result();
}

std::string WriteJson(const Value& value) {
    Writer writer;
    writer.Write(value);
    return writer.Take();
}

void ReadJsonInto(std::string_view text, const Type& type, void* instance) {
    const Value document = ParseJson(text);
    // A lone list or number is valid JSON but names no fields.
    if (document.GetTag() != Value::Tag::Map) document.ThrowExpected("a JSON object");
    detail::AssignRecord(type, instance, document);
}

}  // namespace helvon
