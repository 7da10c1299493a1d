#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Reflected.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace helvon {

// A shader with values for its properties. A change shows on everything that shares the material; make a copy
// (`std::make_shared<Material>(*other)`) for one user alone. A property that is not set has the shader's default, or
// else is zero.
class Material : public Asset {
public:
    static constexpr const char* kMainTexture = "_MainTex";
    static constexpr const char* kMainColor = "_Color";

    Material() : Material(Shader::kInterface) {}
    explicit Material(std::shared_ptr<Shader> shader) { SetShader(std::move(shader)); }
    explicit Material(std::string_view shaderName) : Material(Shader::Require(shaderName)) {}

    const std::shared_ptr<Shader>& GetShader() const { return shader_; }
    // Keeps the properties, and takes the shader's state and render queue. Throws for null.
    void SetShader(std::shared_ptr<Shader> shader);

    // Whether it is set, or the shader has a default for it.
    bool HasProperty(const std::string& property) const;
    float GetFloat(const std::string& property) const { return GetVector(property).x; }
    void SetFloat(const std::string& property, float value) { SetVector(property, {value}); }
    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, Color color) {
        SetVector(property, {color.r, color.g, color.b, color.a});
    }
    Vector4 GetVector(const std::string& property) const;
    void SetVector(const std::string& property, Vector4 value) { vectors_[property] = value; }
    // A missing texture draws as white.
    std::shared_ptr<Texture> GetTexture(const std::string& property) const;
    void SetTexture(const std::string& property, std::shared_ptr<Texture> texture);

    RenderState state;
    int renderQueue = RenderQueue::kTransparent;

private:
    REFLECTED(Material);

    const Vector4* FindVector(const std::string& property) const;

    std::shared_ptr<Shader> shader_;
    OrderedMap<std::string, Vector4> vectors_;
    OrderedMap<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace helvon
