/*
 * Translates between layer names and numbers by searching one fixed table, and builds masks from
 * names. NameToLayer reports an unknown name as -1, while Require, and GetMask through it, throw.
 */
#include "engine/scene/Layers.h"

#include "engine/reflect/Reflect.h"

namespace helvon {
namespace {

constexpr std::pair<std::string_view, int> kLayers[] = {
    {"Default", Layers::kDefault}, {"UI", Layers::kUI},   {"Role", 8},        {"Surface", 9},
    {"GuildBuilding", 10},         {"OcclusionTran", 11}, {"JuQingRole", 12},
};

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    for (const auto& [known, layer] : kLayers) {
        if (known == name) return layer;
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    for (const auto& [name, known] : kLayers) {
        if (known == layer) return std::string(name);
    }
    // A number without a name in the table gives an empty string, even if it is below `kCount`.
    return "";
}

int Layers::Require(std::string_view name) {
    const int layer = NameToLayer(name);
    if (layer < 0) throw Error("there is no layer \"{}\"", name);
    return layer;
}

int Layers::GetMask(const std::vector<std::string>& names) {
    int mask = 0;
    // "UI" and "Role" give 1 << 5 | 1 << 8, which is 288. Repeated names change nothing, and no
    // names give 0, a mask without layers.
    for (const std::string& name : names) mask |= 1 << Require(name);
    return mask;
}

REFLECT(Layers) {
    type.method("NameToLayer", &Layers::NameToLayer, Lua)
        .method("LayerToName", &Layers::LayerToName, Lua)
        .method("GetMask", &Layers::GetMask, Lua);
}

}  // namespace helvon
