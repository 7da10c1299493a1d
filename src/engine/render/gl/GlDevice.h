#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>

#include "engine/render/Material.h"
#include "engine/render/Vertex.h"
#include "engine/render/gl/GlProgram.h"

namespace helvon {

// The painter's way to GL. Rectangles are pixels of the bound framebuffer.
class GlDevice {
public:
    void SetViewport(const Rect& area);
    void SetScissor(const std::optional<Rect>& area);
    void SetState(const RenderState& state);

    void ClearColor(Color color, const std::optional<Rect>& area);
    void ClearDepth();
    void ClearStencil();

    // False for a shader that does not compile, which is logged the first time.
    // Draws with the material's properties through that shader, which is usually the material's own.
    bool Use(const Material& material, const std::shared_ptr<Shader>& shader, Texture* mainTexture, bool usesMipmaps,
             const DrawUniforms& uniforms);

    void Stream(std::span<const Vertex> vertices);
    void DrawStreamed(size_t first, size_t count);

private:
    struct Sampler {
        GlName name{GlName::Kind::Sampler};
    };

    GlProgram* ProgramFor(const std::shared_ptr<Shader>& shader);
    void Bind(Texture& texture, int unit, bool usesMipmaps);

    std::map<std::shared_ptr<Shader>, std::unique_ptr<GlProgram>> programs_;
    Sampler samplers_[2][2];  // By whether it repeats, and whether it uses mipmaps.
    Texture white_{Bitmap(1, 1, Color32::White())};
    GlName streamArray_{GlName::Kind::VertexArray};
    GlName streamBuffer_{GlName::Kind::Buffer};
};

}  // namespace helvon
