#pragma once

#include <string>

#include "engine/reflect/Ref.h"

namespace helvon {

class SceneObject;

// A template that `helvon pack` has packed into that folder, named as below, with the built-in bundle open.
Ref<SceneObject> LoadPanelTemplate(const std::string& packedFolder, const std::string& templateName);

// Writes the first draft of a panel's code from a template that `helvon pack` has packed into that folder: a Lua
// script if the file ends in ".lua", otherwise a C++ component. "ui/BagPanel" is the template "BagPanel" of the bundle
// of that name, or else a built-in one. It makes a World of its own.
void GeneratePanelCode(const std::string& packedFolder, const std::string& templateName, const std::string& file);

}  // namespace helvon
