#pragma once

#include <string>

namespace helvon {

class SceneObject;

enum class enCreateCodeType { ComponentClass, LuaScript };

// Writes the first draft of a panel's code: a field and a lookup for each marked control (see MarkedControls.h).
struct CreateUICodeAuto {
    // Writes nothing when the path is empty.
    static void CreateAutoClass(enCreateCodeType createCodeType, const std::string& stCreateCodeFilePath,
                                const SceneObject& transTarget, const std::string& stClassName);
};

}  // namespace helvon
