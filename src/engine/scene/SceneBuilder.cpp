/*
 * Turns nested descriptions into sleeping scene objects in three passes: it creates all objects
 * and components, then sets the fields, then checks the wired calls. The first pass records
 * objects by number and components with their pending fields, and the later passes work from those
 * lists, so a reference may point forward. A standard exception on the way is rethrown as an Error
 * that begins with the place the work had reached, after the new top objects are destroyed.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/WiredEvent.h"

namespace helvon {
namespace {

const Value::List& ListOrNothing(const Value& value) {
    // Static, so that the reference handed back outlives the call.
    static const Value::List kNothing;
    return value.IsNil() ? kNothing : value.AsList();
}

void CheckWiring(Component& component) {
    for (const Field* field : component.GetType().layout) {
        // Only a field whose exact type is a list of wired calls counts; a list nested in another
        // value is not looked into.
        if (field->type != &TypeOf<std::vector<WiredCall>>()) continue;
        for (const WiredCall& call : Unbox<std::vector<WiredCall>>(field->Get(static_cast<Object*>(&component)))) {
            call.Check();
        }
    }
}

class Builder {
public:
    Builder(Scene& scene, const ContentReader::Resolver& resolveAsset) : scene_(scene), resolveAsset_(resolveAsset) {}

    std::vector<Ref<SceneObject>> Build(const Value& descriptions) {
        try {
            for (const Value& description : descriptions.AsList()) Create(description, nullptr);
            ForEachPart([this](const Part& part) { SetFields(part); });
            ForEachPart([](const Part& part) { CheckWiring(*part.component); });
            return roots_;
        } catch (const std::exception& error) {
            // Made before the objects go, because Place reads the path of current_.
            const std::string message = Place() + error.what();
            for (const Ref<SceneObject> root : roots_) DestroyImmediate(root);
            throw Error(message);
        }
    }

private:
    struct Part {
        Ref<Component> component;
        Value fields;
        Value source;
    };

    void Create(const Value& description, Ref<Transform> parent) {
        source_ = description["source"];
        const std::string& name = description["name"].AsString();
        const Ref<SceneObject> object = parent ? SceneObject::Create(name, parent) : SceneObject::Create(name, scene_);
        current_ = object;
        // The index is the number that $object uses: A with children B and C, followed by D, gives
        // 0, 1, 2 and 3.
        objects_.push_back(object);
        if (!parent) roots_.push_back(object);

        if (const Value& active = description["active"]; !active.IsNil()) object->SetActive(active.AsBool());
        if (const Value& tag = description["tag"]; !tag.IsNil()) object->SetTag(tag.AsString());
        if (const Value& layer = description["layer"]; !layer.IsNil())
            object->SetLayer(Layers::Require(layer.AsString()));
        for (const Value& component : ListOrNothing(description["components"])) {
            // The fields wait here with their source, since source_ will have moved on by the time
            // they are set.
            parts_.push_back({object->AddComponent(component["type"].AsClass()), component["fields"], source_});
        }
        for (const Value& child : ListOrNothing(description["children"])) Create(child, object->GetTransform());
    }

    template <class Step>
    void ForEachPart(Step step) {
        for (const Part& part : parts_) {
            current_ = part.component;
            source_ = part.source;
            step(part);
        }
    }

    void SetFields(const Part& part) const {
        const ContentReader reader(
            [this](const Value& reference, const Type& wanted) { return Resolve(reference, wanted); });
        reader.SetFields(part.component->GetType(), static_cast<Object*>(part.component.Get()), part.fields);
    }

    Value Resolve(const Value& reference, const Type& wanted) const {
        const Value& number = reference["$object"];
        if (number.IsNil() && !resolveAsset_) throw Error("no assets can be reached from here");
        // A number wins over the resolver, which is then not called.
        Value target = number.IsNil() ? resolveAsset_(reference, wanted) : Box(At(objects_, number.AsInteger()));
        if (target.InstanceType() != &TypeOf<SceneObject>()) return target;

        const Value& named = reference["component"];
        // A named class overrides the one the field asks for. When the outcome is no component
        // class, the object itself is the answer.
        const Type* type = named.IsNil() ? wanted.element : &named.AsClass();
        if (!type || !type->IsA(TypeOf<Component>())) return target;
        const auto object = Unbox<Ref<SceneObject>>(target);
        const Ref<Component> component = object->GetComponent(*type);
        if (!component) throw Error("{} has no {}", object->Path(), type->name);
        return Box(component);
    }

    std::string Place() const {
        // Each piece appears only when known, as in "menu.lua:12: Menu/Play: Button: " for an
        // error in a field of Button.
        std::string place = source_.GetTag() == Value::Tag::String ? source_.AsString() + ": " : "";
        if (current_) place += current_->Path() + ": ";
        if (current_.As<Component>()) place += current_->GetType().name + ": ";
        return place;
    }

    Scene& scene_;
    const ContentReader::Resolver& resolveAsset_;
    std::vector<Ref<SceneObject>> roots_;
    std::vector<Ref<SceneObject>> objects_;
    std::vector<Part> parts_;
    Ref<SceneNode> current_;  // With source_, where the work stands, for an error.
    Value source_;
};

}  // namespace

std::vector<Ref<SceneObject>> BuildObjects(const Value& descriptions, Scene& scene,
                                           const ContentReader::Resolver& resolveAsset) {
    // AddComponent lets a component catch up at once, so in a running scene hooks could run before
    // the fields are set.
    if (scene.IsRunning()) throw Error("objects are built before their scene runs");
    return Builder(scene, resolveAsset).Build(descriptions);
}

}  // namespace helvon
