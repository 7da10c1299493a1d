#pragma once

// Takes a frame's triangles in the order in which they are to appear, and joins neighbours that have the same brush
// into one call of GL. It needs a current GL context, and allocates nothing once it has seen a frame of that size.

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Matrix4.h"
#include "engine/render/Material.h"
#include "engine/render/Vertex.h"
#include "engine/render/gl/GlProgram.h"

namespace helvon {

class Camera;
class GlDevice;
class MeshBuffer;

// What triangles are drawn with. The material must stay as it is until the camera's turn ends.
struct Brush {
    const Material* material = nullptr;  // Null for the interface's usual one.
    Texture* texture = nullptr;          // Null for the material's main texture.
    std::optional<Rect> clip;            // In screen pixels.
    Stencil stencil;                     // If set, it takes the place of the material's.
    bool isStencilOnly = false;          // Draws no colour, and only where the texture is mostly opaque.
    bool usesMipmaps = true;             // Dearer, and only of use for a texture that is shown at below half its size.

    bool operator==(const Brush&) const = default;
};

class Painter {
public:
    Painter();
    ~Painter();

    // The screen is to appear in that rectangle of the bound framebuffer, all of which is cleared.
    void BeginFrame(const Rect& target);
    // With null, what follows lies over everything else, and its world is the screen.
    void BeginCamera(const Camera* camera);
    void EndFrame();

    void Draw(std::span<const Vertex> triangles, const Matrix4& toWorld, const Brush& brush,
              Color32 tint = Color32::White());
    void DrawMesh(MeshBuffer& mesh, const Matrix4& toWorld, const Brush& brush);

    // Null while the overlay is drawn.
    const Camera* GetCamera() const { return camera_; }
    // Pixels of the framebuffer for each pixel of the screen.
    float PixelScale() const { return pixelScale_; }
    Vector2 WorldToScreen(Vector3 point) const;
    // Calls of GL that drew something in the last frame.
    int DrawCallCount() const { return drawCalls_; }

private:
    struct Batch {
        Brush brush;
        std::shared_ptr<const Object> heldTexture;
        size_t first = 0;
        size_t count = 0;
    };

    void Flush();
    // With the material's own shader, or the pass given.
    bool Apply(const Brush& brush, const Matrix4& toWorld, const std::shared_ptr<Shader>& pass = nullptr);
    Rect ToTarget(const Rect& onScreen) const;

    std::unique_ptr<GlDevice> device_;
    Material usualMaterial_{Shader::kInterface};
    Material cutoutMaterial_{Shader::kCutout};
    Vertices vertices_;  // Only grows; the first `used_` count.
    size_t used_ = 0;
    std::vector<Batch> batches_;

    Rect target_;
    float pixelScale_ = 1;
    const Camera* camera_ = nullptr;
    Rect viewport_;
    Matrix4 viewProjection_;
    DrawUniforms uniforms_;
    bool hasDepth_ = false;  // These buffers are cleared only when something needs them.
    bool hasStencil_ = false;
    int drawCalls_ = 0;
};

}  // namespace helvon
