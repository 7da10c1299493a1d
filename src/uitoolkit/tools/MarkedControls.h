#pragma once

#include <string>
#include <vector>

namespace helvon {

class SceneObject;

// One lookup of a generated file: a control, or an object on the way to several.
struct UIObjInfo {
    std::string stUIObjPath;  // From its root.
    std::string stFieldName;
    std::string stUIObjType;
    std::string stRootUIObjName;  // The field name of a node before it, or "transform" for the panel itself.

    bool IsNode() const { return stUIObjType == "Transform"; }
};

// The controls below the panel whose names begin with "_". An object that leads to four or more lookups becomes a
// node, which stands before them.
std::vector<UIObjInfo> FindMarkedControls(const SceneObject& panel);

}  // namespace helvon
