#pragma once

// Makes scene objects from their description, which is what bundles hold of a scene or template. An object is a map:
//
//     { "name": "Play", "active": true, "tag": "", "layer": "UI", "source": "menu.lua:12",
//       "components": [ { "type": "Button", "fields": { ... } } ],
//       "children": [ ... ] }
//
// Only the name is needed. A child's layer is its parent's unless it names one. "Transform" among the components
// sets the fields of the one that every object has. In the fields, { "$object": 3 } is the object of that number,
// counted from 0 in the order of the description, parents before children; a field that wants a component gets the
// object's first one of its class, or of the class named by "component". Every other reference goes to the resolver,
// and if that gives an object where a component is wanted, the same holds.

#include <vector>

#include "engine/reflect/ContentReader.h"

namespace helvon {

class Scene;
class SceneObject;

// Adds a list of described objects to the top of a scene that is not running yet, or to the templates. An error names
// the source, the object and the field, and leaves nothing behind.
std::vector<Ref<SceneObject>> BuildObjects(const Value& descriptions, Scene& scene,
                                           const ContentReader::Resolver& resolveAsset = {});

}  // namespace helvon
