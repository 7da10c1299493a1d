/*
 * Collects the class descriptions registered during static initialisation and answers lookups by
 * name or C++ type. Each Entry only stores a type_info and a function. The first lookup goes
 * through Complete, which builds the one Tables object by running those functions, then computes
 * the layouts and sorts the list. An Entry added after that point would not be seen.
 */
#include <cxxabi.h>

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Type.h"

namespace helvon {
namespace {

struct Block {
    const std::type_info* cppType;
    Type& (*describe)();
};

// A local static is built on first use, so an Entry in another source file can append whatever the
// order of static initialisation.
std::vector<Block>& Blocks() {
    static std::vector<Block> blocks;
    return blocks;
}

// Recursion puts the fields of the root base first. The layout points into each type's `fields`,
// so that vector must not grow afterwards.
void AddLayout(const Type& type, std::vector<const Field*>& layout) {
    if (type.base) AddLayout(*type.base, layout);
    for (const Field& field : type.fields) {
        if (!field.isStatic) layout.push_back(&field);
    }
}

struct Tables {
    std::vector<const Type*> all;
    std::map<std::string, const Type*, std::less<>> byName;
    // The program is linked as one piece, so each class has one type_info.
    std::unordered_map<const std::type_info*, Type*> byCppType;

    Tables() {
        for (const Block& block : Blocks()) {
            Type& type = block.describe();
            all.push_back(&type);
            byCppType.emplace(block.cppType, &type);
            AddName(type.name, type);
            for (const std::string& alias : type.aliases) AddName(alias, type);
        }
        // Layouts wait for a second pass because a class may be described before its base, whose
        // fields would then still be missing.
        for (const auto& [cppType, type] : byCppType) AddLayout(*type, type->layout);
        std::sort(all.begin(), all.end(), [](const Type* a, const Type* b) { return a->name < b->name; });
    }

    void AddName(const std::string& name, const Type& type) {
        // Names and aliases share one map, so an alias that equals another class's name throws
        // too.
        if (!byName.emplace(name, &type).second) throw Error("two classes are registered as {}", name);
    }
};

const Tables& TheTables() {
    static const Tables tables;
    return tables;
}

}  // namespace

Registry::Entry::Entry(const std::type_info& cppType, Type& (*describe)()) {
    Blocks().push_back({&cppType, describe});
}

void Registry::Complete() {
    // A REFLECT block that boxes a constant comes back here.
    static thread_local bool completing = false;
    // Without this return, a nested call would enter the initialisation of the static in TheTables
    // again while it is still running, which is undefined behaviour.
    if (std::exchange(completing, true)) return;
    TheTables();
}

const std::vector<const Type*>& Registry::All() {
    Complete();
    return TheTables().all;
}

const Type* Registry::Find(std::string_view name) {
    Complete();
    const auto found = TheTables().byName.find(name);
    return found == TheTables().byName.end() ? nullptr : found->second;
}

const Type& Registry::Get(std::string_view name) {
    if (const Type* type = Find(name)) return *type;
    throw Error("there is no class {}", name);
}

const Type& Registry::Get(const std::type_info& cppType) {
    Complete();
    const auto found = TheTables().byCppType.find(&cppType);
    if (found == TheTables().byCppType.end()) throw Error("the class {} has no REFLECT block", ClassName(cppType));
    return *found->second;
}

std::string ClassName(const std::type_info& cppType) {
    // The demangled text is allocated with malloc, hence the free. If demangling fails, the raw
    // name serves instead.
    const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(cppType.name(), nullptr, nullptr, nullptr),
                                                       &std::free);
    // "(anonymous namespace)::" must go before "::" turns into dots, or it would no longer match.
    // "helvon::nibbet::MainPanel" ends up as "nibbet.MainPanel".
    const std::string name = ReplaceAll(plain ? plain.get() : cppType.name(), "(anonymous namespace)::", "");
    return ReplaceAll(ReplaceAll(name, "helvon::", ""), "::", ".");
}

}  // namespace helvon
