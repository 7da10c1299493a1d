/*
 * Chooses the overload for a call from Lua by adding up a cost for each argument. An Overloads
 * gathers the signatures of one name, from the class up through its bases; Search rates them with
 * Cost and takes the cheapest. Rating a type leads to a helper for numbers, strings, tables, nil
 * or instances, and comes back to Cost for the contents of optionals and lists. When no signature
 * fits, ThrowNoMatch lists what was expected and what was found.
 */
#include "script/binding/Overloads.h"

#include "engine/core/Strings.h"
#include "script/LuaTable.h"
#include "script/binding/Classes.h"
#include "script/binding/Instances.h"

namespace helvon::lua {
namespace {

using Kind = Type::Kind;

// What it costs to pass an argument for a parameter. The overload with the smallest sum wins.
constexpr int kExact = 0;
constexpr int kWidened = 1;
constexpr int kConverted = 20;
constexpr int kUntyped = 40;
constexpr int kLossy = 400;
// One misfit bars a signature, as costs are not negative and Search accepts sums below this.
constexpr int kNoFit = 100000;

int CostIf(bool fits, int cost) {
    return fits ? cost : kNoFit;
}

int Cost(lua_State* L, int index, const Type& wanted);

int InstanceCost(lua_State* L, int index, const Type& wanted) {
    const Instance* instance = ToInstance(L, index);
    int cost = kExact;
    // Each step to a base adds 1, so an object two steps below the wanted class costs 2 and an
    // overload for a nearer class wins.
    for (const Type* type = instance ? instance->type : nullptr; type; type = type->base, cost += kWidened) {
        if (type == &wanted) return cost;
    }
    return kNoFit;
}

int NumberCost(lua_State* L, int index, const Type& wanted) {
    const bool isWhole = ToInteger(L, index).has_value();
    // 3 costs 0 as an integer and 1 as a float; 2.5 costs 400 and 0. At 400 an integer parameter
    // still admits 2.5 when no other overload is cheaper.
    if (wanted.kind == Kind::Integer) return isWhole ? kExact : kLossy;
    if (wanted.kind == Kind::Float) return isWhole ? kWidened : kExact;
    return CostIf(wanted.kind == Kind::Enum && isWhole, kWidened);
}

int StringCost(const Type& wanted) {
    if (wanted.kind == Kind::String) return kExact;
    if (wanted.name == TypeOf<int64_t>().name || wanted.name == TypeOf<uint64_t>().name) return kLossy;
    return CostIf(wanted.kind == Kind::Enum || wanted.kind == Kind::Class || wanted.parser.thunk, kConverted);
}

int TableCost(lua_State* L, int index, const Type& wanted) {
    // A class is itself a table, so it is sorted out before the contents count.
    if (ToClass(L, index)) return CostIf(wanted.kind == Kind::Class, kExact);
    // An empty table costs 1 as a map and 20 as a list, so the map wins. {a = 1} has length 0 as
    // well.
    if (wanted.kind == Kind::Map) return lua_objlen(L, index) == 0 ? kWidened : kConverted;
    if (wanted.kind == Kind::Shared) return CostIf(wanted.element->makeValue != nullptr, kUntyped);
    if (wanted.kind != Kind::List) return CostIf(wanted.kind == Kind::Record, kConverted);

    lua_rawgeti(L, index, 1);
    // The first element stands for the rest: {1, 2.5} costs 0 as a list of integers. Cost gets an
    // absolute index, since a nested list pushes more values.
    const int cost = lua_isnil(L, -1) ? kConverted : Cost(L, lua_gettop(L), *wanted.element);
    lua_pop(L, 1);
    return cost;
}

int NilCost(const Type& wanted) {
    const Kind kind = wanted.kind;
    // For nil, an object parameter at 1 goes before a string or a boolean at 40; numbers,
    // enumerations and records do not take it.
    if (kind == Kind::Bool || kind == Kind::String) return kUntyped;
    return CostIf(kind != Kind::Integer && kind != Kind::Float && kind != Kind::Enum && kind != Kind::Record, kWidened);
}

int Cost(lua_State* L, int index, const Type& wanted) {
    // Nil is settled before an optional is unwrapped, because an optional number takes nil while
    // the number itself does not.
    if (lua_isnoneornil(L, index)) return NilCost(wanted);
    if (&wanted == &TypeOf<LuaTable>()) return CostIf(lua_istable(L, index), kExact);
    if (wanted.kind == Kind::Any) return kUntyped;
    if (wanted.kind == Kind::Optional) return Cost(L, index, *wanted.element);

    const bool isObject = wanted.kind == Kind::Handle || wanted.kind == Kind::Shared;
    switch (lua_type(L, index)) {
        case LUA_TBOOLEAN: return CostIf(wanted.kind == Kind::Bool, kExact);
        case LUA_TNUMBER:
        case kTypeCData: return NumberCost(L, index, wanted);
        case LUA_TSTRING: return StringCost(wanted);
        case LUA_TTABLE: return TableCost(L, index, wanted);
        case LUA_TFUNCTION:
            return CostIf(wanted.kind == Kind::Function || wanted.element == &TypeOf<Callable>(), kExact);
        default: return InstanceCost(L, index, isObject ? *wanted.element : wanted);
    }
}

// Nils may follow the last argument, as they do when a wrapper hands on all its own parameters.
bool TakesCount(lua_State* L, const Signature& signature) {
    const int top = lua_gettop(L);
    for (int index = signature.FirstIndex() + Count(signature.inputs); index <= top; ++index) {
        if (!lua_isnil(L, index)) return false;
    }
    // With the first argument at index 2 and one required input, two values must be there: the
    // instance and that argument.
    return top >= signature.FirstIndex() - 1 + signature.required;
}

int Cost(lua_State* L, const Signature& signature) {
    if (!TakesCount(L, signature)) return kNoFit;
    // The distance to the declaring class is left out, so a method and one with the same
    // parameters in a base tie. Search then keeps the derived one, which was gathered first.
    int cost = signature.method->isStatic ? kExact : CostIf(InstanceCost(L, 1, *signature.owner) < kNoFit, kExact);
    int index = signature.FirstIndex();
    for (const Signature::Input& input : signature.inputs) {
        // A default that has to step in costs 1, so for one argument f(a) beats f(a, [b]).
        cost += input.fallback && lua_isnoneornil(L, index) ? kWidened : Cost(L, index, *input.type);
        ++index;
    }
    // What lies past the inputs is nil, as TakesCount has checked. The surcharge favours an
    // overload that has parameters for these nils.
    return index <= lua_gettop(L) ? cost + kLossy : cost;
}

}  // namespace

Signature::Signature(const Type& declaringClass, const Method& declared) : owner(&declaringClass), method(&declared) {
    // Defaults belong to the last parameters: with three parameters and one default, firstDefault
    // is 2 and parameter 2 gets defaults[0].
    const size_t firstDefault = declared.parameters.size() - declared.defaults.size();
    for (size_t i = 0; i < declared.parameters.size(); ++i) {
        if (declared.parameters[i].isOutput) {
            outputs.push_back(i);
            continue;
        }
        inputs.push_back(
            {i, declared.parameters[i].type, i < firstDefault ? nullptr : &declared.defaults[i - firstDefault]});
        if (i < firstDefault) ++required;
    }
}

std::string Signature::InputsText() const {
    std::vector<std::string> names;
    for (const Input& input : inputs) names.push_back(input.fallback ? "[" + input.type->name + "]" : input.type->name);
    return Join(names, ", ");
}

Overloads::Overloads(const Type& type, std::string_view name) : type_(type), name_(name) {
    // Constructors come from the class alone, whereas methods are gathered from its bases too.
    for (const Method& constructor : type.constructors) {
        if (constructor.name == name) signatures_.emplace_back(type, constructor);
    }
    for (const Type* owner = &type; owner; owner = owner->base) {
        for (const Method& method : owner->methods) {
            if (method.name == name && (method.access & Lua)) signatures_.emplace_back(*owner, method);
        }
    }
    if (signatures_.size() == 1) onlyCount_ = signatures_[0].FirstIndex() - 1 + Count(signatures_[0].inputs);
}

const Signature& Overloads::Search(lua_State* L) const {
    // With nothing to choose from, the call itself checks the types.
    if (signatures_.size() == 1 && TakesCount(L, signatures_.front())) return signatures_.front();
    // Lua hands these two their operand twice.
    if (name_ == "__unm" || name_ == "__len") lua_settop(L, 1);

    const Signature* best = nullptr;
    int lowest = kNoFit;
    for (const Signature& signature : signatures_) {
        if (const int cost = Cost(L, signature); cost < lowest) {
            best = &signature;
            lowest = cost;
        }
    }
    if (!best) ThrowNoMatch(L);
    return *best;
}

void Overloads::ThrowNoMatch(lua_State* L) const {
    std::vector<std::string> expected;
    for (const Signature& signature : signatures_) {
        const std::string inputs = signature.InputsText();
        // The owner is listed first because the found values include the instance, as in: expected
        // (Vector3, float), found (Vector3, string).
        const std::string self = signature.method->isStatic ? "" : signature.owner->name + (inputs.empty() ? "" : ", ");
        expected.push_back(fmt::format("({}{})", self, inputs));
    }
    std::vector<std::string> found;
    for (int index = 1; index <= lua_gettop(L); ++index) {
        const Instance* instance = ToInstance(L, index);
        found.push_back(instance ? instance->type->name : luaL_typename(L, index));
    }
    throw Error("expected {}, found ({})", Join(expected, " or "), Join(found, ", "));
}

}  // namespace helvon::lua
