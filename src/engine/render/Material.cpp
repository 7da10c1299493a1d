/*
 * Keeps a shader together with the values set for its properties. Vectors, colours and floats
 * share one store, and a lookup there falls back on the shader's defaults; textures have a store
 * of their own without defaults. The table at the end opens all this to content and Lua.
 */
#include "engine/render/Material.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

void Material::SetShader(std::shared_ptr<Shader> shader) {
    // Lookups read shader_ without a test, so null is refused before anything changes.
    if (!shader) throw Error("a material needs a shader");
    shader_ = std::move(shader);
    // Overwrites any state or queue set earlier, so a blend or queue of the material's own has to
    // be set after the shader.
    state = shader_->Source().state;
    renderQueue = shader_->Source().renderQueue;
}

// A pointer tells a property that is missing from one that is zero. It leads into this material's
// map or the shader's defaults, so use it before either changes.
const Vector4* Material::FindVector(const std::string& property) const {
    if (const Vector4* own = vectors_.Find(property)) return own;
    for (const auto& [key, value] : shader_->Source().defaults) {
        if (key == property) return &value;
    }
    return nullptr;
}

bool Material::HasProperty(const std::string& property) const {
    // Looks for the key alone, so a texture that was set to null still counts as a property.
    return FindVector(property) != nullptr || textures_.Contains(property);
}

Color Material::GetColor(const std::string& property) const {
    const Vector4 value = GetVector(property);
    // Red, green, blue and alpha lie in x, y, z and w, as SetColor stores them; GetFloat would
    // read the red.
    return {value.x, value.y, value.z, value.w};
}

Vector4 Material::GetVector(const std::string& property) const {
    const Vector4* value = FindVector(property);
    return value ? *value : Vector4{};
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& property) const {
    const std::shared_ptr<Texture>* texture = textures_.Find(property);
    return texture ? *texture : nullptr;
}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> texture) {
    textures_[property] = std::move(texture);
}

REFLECT(Blend) {
    type.values({"Opaque", "Alpha", "Additive", "Multiply"});
}

REFLECT(Material, Asset) {
    // Setting the shader by name or by value resets renderQueue and blend, so code that sets
    // several of these has to begin with the shader. The constructor that takes a material copies
    // its values but shares the shader and the textures.
    type.property(
            "shaderName", [](Material& self) { return self.GetShader()->name; },
            [](Material& self, const std::string& shader) { self.SetShader(Shader::Require(shader)); }, Content | Lua)
        .property("shader", &Material::GetShader, &Material::SetShader, Lua)
        .property(
            "renderQueue", [](Material& self) { return self.renderQueue; },
            [](Material& self, int queue) { self.renderQueue = queue; }, Content | Lua)
        .property(
            "blend", [](Material& self) { return self.state.blend; },
            [](Material& self, Blend blend) { self.state.blend = blend; }, Content | Lua)
        .field("vectors", &Material::vectors_, Content)
        .field("textures", &Material::textures_, Content)
        .property(
            "color", [](Material& self) { return self.GetColor(Material::kMainColor); },
            [](Material& self, Color color) { self.SetColor(Material::kMainColor, color); }, Content | Lua)
        .property(
            "mainTexture", [](Material& self) { return self.GetTexture(Material::kMainTexture); },
            [](Material& self, std::shared_ptr<Texture> texture) {
                // A shorthand for the _MainTex entry, as color is for _Color; both end in the same
                // maps as the general setters.
                self.SetTexture(Material::kMainTexture, std::move(texture));
            },
            Content | Lua)
        .constructor<std::shared_ptr<Shader>>()
        .constructor([](Material& original) { return std::make_shared<Material>(original); })
        .method("HasProperty", &Material::HasProperty, Lua)
        .method("GetFloat", &Material::GetFloat, Lua)
        .method("SetFloat", &Material::SetFloat, Lua)
        .method("GetColor", &Material::GetColor, Lua)
        .method("SetColor", &Material::SetColor, Lua)
        .method("GetVector", &Material::GetVector, Lua)
        .method("SetVector", &Material::SetVector, Lua)
        .method("GetTexture", &Material::GetTexture, Lua)
        .method("SetTexture", &Material::SetTexture, Lua);
}

}  // namespace helvon
