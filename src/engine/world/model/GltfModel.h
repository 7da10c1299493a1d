#pragma once

#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace helvon {

// Builds a glTF 2.0 model (the text form with its buffers inside, or the binary form) as objects at the top of the
// scene given, or else of the active scene, below one root of that name. Nodes become objects, meshes renderers with
// "Toon/Lit" materials, skins bones, and animations clips of an Animation on the root, each named as in the file or
// "clip" + its number. The model's right-handed space is mirrored in z into the engine's left-handed one. Throws for a
// damaged file or one that reaches for outside files.
Ref<SceneObject> LoadGltfModel(std::string_view bytes, const std::string& name, Scene* scene = nullptr);

}  // namespace helvon
