/*
 * Finds by mark and sweep which templates are still in use. The marker starts from the scene roots
 * and from the templates outside the list, follows references through fields, lists, maps and
 * records, and remembers what it has reached. Candidates that it has not reached are then
 * destroyed and leave the list.
 */
#include "engine/assets/TemplateSweep.h"

#include <algorithm>
#include <unordered_set>

#include "engine/reflect/Boxing.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

namespace helvon {
namespace {

class Marker {
public:
    // Marks the whole hierarchy that the node belongs to, and all that its fields lead to.
    void Mark(const SceneNode& node) {
        const SceneObject& root = node.GetTransform().Root().GetObject();
        // A hierarchy is known by its root, so a reference to one child keeps the whole tree.
        // Stopping at a known root also ends circular references.
        if (!marked_.insert(&root).second) return;
        for (const Ref<Component> component : root.GetComponentsInChildren<Component>(Include::Inactive)) {
            MarkFields(component->GetType(), static_cast<Object*>(component.Get()));
        }
    }

    bool IsMarked(const SceneNode& node) const { return marked_.contains(&node.GetTransform().Root().GetObject()); }

private:
    void MarkFields(const Type& type, void* instance) {
        for (const Field* field : type.layout) {
            // Other properties compute their values, and may fail or have effects.
            if (field->address || (field->access & Content)) MarkValue(field->Get(instance));
        }
    }

    void MarkValue(const Value& value) {
        const Type* type = value.InstanceType();
        if (value.GetTag() == Value::Tag::List) {
            for (const Value& element : value.AsList()) MarkValue(element);
        } else if (value.GetTag() == Value::Tag::Map) {
            for (const Value::Entry& entry : value.AsMap()) MarkValue(entry.value);
        } else if (type && type->IsA(TypeOf<SceneNode>())) {
            Mark(*Unbox<Ref<SceneNode>>(value));
        } else if (type && (type->kind == Type::Kind::Record || marked_.insert(value.AsInstance(*type)).second)) {
            // A record is walked each time it is met, another object only when its address is new,
            // so two assets that refer to each other do not recurse for ever.
            MarkFields(*type, value.AsInstance(*type));
        }
    }

    std::unordered_set<const void*> marked_;
};

}  // namespace

bool DestroyUnreferencedTemplates(std::vector<Ref<SceneNode>>& candidates) {
    std::erase_if(candidates, [](Ref<SceneNode> candidate) { return !candidate; });
    if (candidates.empty()) return false;

    Marker marker;
    for (const Ref<SceneObject> root : SceneObject::Roots()) marker.Mark(*root);
    for (const Ref<SceneNode> root : Scenes::Current().Templates().Roots()) {
        // Candidates are no starting points, so two that are reached only from each other both go.
        if (std::find(candidates.begin(), candidates.end(), root) == candidates.end()) marker.Mark(*root);
    }
    return 0 < std::erase_if(candidates, [&](Ref<SceneNode> candidate) {
               // An earlier destruction may have taken this one along, hence the null test. Once
               // destroyed, it reads as null and leaves the list.
               if (candidate && !marker.IsMarked(*candidate)) DestroyImmediate(candidate);
               return !candidate;
           });
}

}  // namespace helvon
