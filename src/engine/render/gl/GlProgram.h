#pragma once

#include <string>
#include <vector>

#include "engine/math/Matrix4.h"
#include "engine/render/gl/GlName.h"

namespace helvon {

class Material;
struct ShaderSource;

struct DrawUniforms {
    Matrix4 viewProjection;
    Matrix4 model;
    float time = 0;
    // For lit shaders.
    Vector3 cameraPosition;
    Vector3 ambient;
    Vector3 lightColor;
    Vector3 lightDirection;  // Where the light shines.
};

// A shader, compiled and linked.
class GlProgram {
public:
    // Throws an Error with the compiler's message.
    explicit GlProgram(const ShaderSource& source);

    // Tells the bound vertex array that the bound buffer holds Vertex or MeshVertex records.
    static void DescribeVertices(bool withNormals);

    void Use(const Material& material, const DrawUniforms& uniforms);
    // The texture properties, by unit.
    const std::vector<std::string>& Textures() const { return textures_; }

private:
    struct Property {
        std::string name;
        int location;
        unsigned type;
    };

    void FindUniforms();

    GlName program_{GlName::Kind::Program};
    int viewProjection_ = -1;
    int model_ = -1;
    int time_ = -1;
    int cameraPosition_ = -1;
    int ambient_ = -1;
    int lightColor_ = -1;
    int lightDirection_ = -1;
    std::vector<Property> properties_;
    std::vector<std::string> textures_;
};

}  // namespace helvon
