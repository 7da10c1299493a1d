/*
 * Builds the reference text from the live type registry, so that it follows what is registered
 * without being kept by hand. LuaManual starts with the fixed preface and appends a Section for
 * each visible type, in registry order. Section in turn puts together one line per member through
 * MethodLine and FieldLine.
 */
#include "script/LuaManual.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "script/binding/Classes.h"
#include "script/binding/Overloads.h"

namespace helvon {
namespace {

// Plain text that nothing checks against the code: a change to the globals, the waits or the
// modules has to be repeated here by hand.
constexpr std::string_view kPreface = R"(# Lua reference

`Class.New(...)` constructs, `Class.Op(...)` is static and `object:Op(...)` works on an object. Fields are read and
written by index. An argument in brackets may be left out; every other must be given, if only as nil. A class passes
for its name, a table for a list, a map or a record, and a function for a callback. A list arrives as a table from 1
with its length in `n`. Records, such as vectors, are copied. An integer that no Lua number can hold is a boxed one
(`9007199254740993LL`).

## Globals

- `IsDestroyed(object)`: true for a destroyed object and for nil. Any other use of a destroyed object is an error.
- `StartCoroutine(fn, ...)`, `StopCoroutine(co)`, `WrapLuaCoroutine(fn)`; the first two also take a StepFunction.
- In a coroutine: `WaitForSeconds(seconds)`, `WaitForFixedUpdate()`, `WaitForEndOfFrame()`, `Yield()` for the next
  frame, and `Yield(x)` for a coroutine, a StepFunction or anything else with `isDone`.
- The game may define `FixedUpdate(fixedDeltaTime)`, `Update(deltaTime, unscaledDeltaTime)` and `LateUpdate()`.
- Modules: `pb`, `protobuf.c`, `sproto.core`, `lpeg`, `bit`, `socket.core`, `cjson`, `cjson.safe`.
)";

std::string MethodLine(const Type& type, const Method& method) {
    const lua::Signature signature(type, method);
    std::vector<std::string> results;
    // The native result comes first and the output parameters follow in the signature's order. A
    // method that returns A and has one output of type B ends in "→ A, B"; one with neither gets
    // no arrow.
    if (method.result) results.push_back(method.result->name);
    for (const size_t position : signature.outputs) results.push_back(method.parameters[position].type->name);
    return fmt::format("- `{}{}({})`{}{}\n", method.isStatic ? type.name + "." : "object:", method.name,
                       signature.InputsText(), results.empty() ? "" : " → ", Join(results, ", "));
}

std::string FieldLine(const Type& type, const Field& field) {
    return fmt::format("- `{}.{}`: {}{}\n", field.isStatic ? type.name : "object", field.name, field.type->name,
                       field.IsWritable() ? "" : ", read only");
}

std::string Section(const Type& type) {
    std::string text = fmt::format("\n## {}\n\n", type.name);
    if (!type.luaNamespace.empty()) text += fmt::format("Also `{}.{}`.\n\n", type.luaNamespace, type.name);
    // Bases that Lua does not see are passed over, as they have no section to refer to. If A
    // derives from a hidden B and B from a visible C, the section of A names C.
    const Type* base = type.base;
    while (base && !lua::IsVisible(*base)) base = base->base;
    if (base) text += fmt::format("Has all the members of {}.\n\n", base->name);

    for (const auto& [name, value] : type.enumerators) text += fmt::format("- `{}` = {}\n", name, value);
    for (const Method& constructor : type.constructors) text += MethodLine(type, constructor);
    // Access is a set of flags, so a member is listed when its Lua flag is set, whatever others it
    // has. Enumerators and constructors have no such test.
    for (const Field& field : type.fields) {
        if (field.access & Lua) text += FieldLine(type, field);
    }
    for (const Method& method : type.methods) {
        if (method.access & Lua) text += MethodLine(type, method);
    }
    return text;
}

}  // namespace

std::string LuaManual() {
    std::string text(kPreface);
    // The same test decides which classes OpenClasses publishes, which keeps manual and state in
    // step.
    for (const Type* type : Registry::All()) {
        if (lua::IsVisible(*type)) text += Section(*type);
    }
    return text;
}

}  // namespace helvon
