/*
 * Gathers triangles into batches and draws them through the GL device, camera by camera. A frame
 * runs from BeginFrame through BeginCamera and the draws to EndFrame. Draw only collects vertices,
 * already moved into world space; Flush uploads them together and draws each batch, with Apply
 * setting the state. Meshes and changes of camera flush first, so that things appear in the order
 * in which they were asked for.
 */
#include "engine/render/Painter.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshBuffer.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/lit/Lighting.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace helvon {
namespace {

constexpr float kOverlayDepth = 10000;

Matrix4 OverlayProjection() {
    const Vector2 half = Screen::Size() / 2;
    // Moves the screen's centre to the origin, then projects half a screen to each side. On 1920
    // by 1080, the point (1920, 1080) becomes (960, 540), the upper right corner.
    return Matrix4::Orthographic(half.x, half.y, -kOverlayDepth, kOverlayDepth) *
           Matrix4::Placement(Vector3::From(-half), {}, Vector3::One());
}

}  // namespace

Painter::Painter() : device_(std::make_unique<GlDevice>()) {}

Painter::~Painter() = default;

void Painter::BeginFrame(const Rect& target) {
    GlName::DeleteDropped();
    target_ = target;
    // Target pixels for each screen pixel: a target 2160 high for a screen of 1080 gives 2.
    pixelScale_ = target.height / Screen::Size().y;
    drawCalls_ = 0;
    hasDepth_ = false;
    hasStencil_ = false;
    device_->ClearColor(Color::Black(), std::nullopt);
}

void Painter::BeginCamera(const Camera* camera) {
    // The waiting batches belong to the previous camera, so they go out before the viewport and
    // matrices change.
    Flush();
    camera_ = camera;
    viewport_ = camera ? camera->PixelRect() : Rect::FromCorners({}, Screen::Size());
    viewProjection_ = camera ? camera->Projection() * camera->WorldToCamera() : OverlayProjection();
    const Lighting& lighting = Lighting::Current();
    uniforms_ = {.viewProjection = viewProjection_,
                 .cameraPosition = camera ? camera->GetTransform().Position() : Vector3{},
                 .ambient = lighting.AmbientColor(),
                 .lightColor = lighting.SunColor(),
                 .lightDirection = lighting.SunDirection()};
    device_->SetViewport(ToTarget(viewport_));
    // Has the next draw that writes depth clear it first. With Nothing, the depth of the camera
    // before stays in force.
    if (!camera || camera->clearFlags != CameraClearFlags::Nothing) hasDepth_ = false;
    if (camera && camera->clearFlags == CameraClearFlags::SolidColor)
        device_->ClearColor(camera->backgroundColor, ToTarget(viewport_));
}

void Painter::EndFrame() {
    Flush();
    camera_ = nullptr;
}

void Painter::Draw(std::span<const Vertex> triangles, const Matrix4& toWorld, const Brush& brush, Color32 tint) {
    if (triangles.empty()) return;
    // Only the last batch can grow, as joining an earlier one would change the drawing order:
    // brushes A, B, A make three batches.
    if (batches_.empty() || batches_.back().brush != brush) {
        // The batch shares ownership of the texture until Flush. For a texture that no shared_ptr
        // owns, lock gives null instead of throwing.
        batches_.push_back({brush, brush.texture ? brush.texture->weak_from_this().lock() : nullptr, used_});
    }
    // A stray vertex would shift every triangle after it.
    triangles = triangles.first(triangles.size() - triangles.size() % 3);
    // used_ counts the vertices in use, and the storage is kept for later batches. Growing may
    // move it, so the pointer below is taken afterwards.
    if (vertices_.size() < used_ + triangles.size()) vertices_.resize(used_ + triangles.size());

    const Matrix4 matrix = toWorld;
    // Multiplying by white changes nothing, so it is left out.
    const bool isTinted = tint != Color32::White();
    Vertex* placed = vertices_.data() + used_;
    for (const Vertex& vertex : triangles) {
        *placed++ = {matrix.MultiplyPoint(vertex.position), isTinted ? vertex.color * tint : vertex.color, vertex.uv,
                     vertex.uv1};
    }
    used_ += triangles.size();
    batches_.back().count += triangles.size();
}

void Painter::DrawMesh(MeshBuffer& mesh, const Matrix4& toWorld, const Brush& brush) {
    Flush();
    if (!Apply(brush, toWorld)) return;
    mesh.Draw();
    // The second pass keeps the material's values and changes only the shader and its state. A
    // next pass named by that shader is not followed.
    if (!brush.material || brush.material->GetShader()->Source().nextPass.empty()) return;
    if (Apply(brush, toWorld, Shader::Require(brush.material->GetShader()->Source().nextPass))) mesh.Draw();
}

Vector2 Painter::WorldToScreen(Vector3 point) const {
    // The projection runs from -1 to 1: in a viewport 1920 wide that starts at 0, x = 0.5 lands at
    // 960 + 480 = 1440.
    return viewport_.Center() + viewProjection_.Project(point).XY() * viewport_.Size() / 2;
}

void Painter::Flush() {
    if (batches_.empty()) return;
    device_->Stream({vertices_.data(), used_});
    for (const Batch& batch : batches_) {
        // The vertices are in world space already, so the model matrix is the identity.
        if (Apply(batch.brush, {})) device_->DrawStreamed(batch.first, batch.count);
    }
    batches_.clear();
    used_ = 0;
}

bool Painter::Apply(const Brush& brush, const Matrix4& toWorld, const std::shared_ptr<Shader>& pass) {
    // A stencil-only brush takes the cutout material even if it names one of its own.
    const Material& material = brush.isStencilOnly ? cutoutMaterial_
                               : brush.material    ? *brush.material
                                                   : usualMaterial_;
    // A copy, so the brush's changes below do not reach the shared material.
    RenderState state = pass ? pass->Source().state : material.state;
    if (brush.stencil != Stencil{}) state.stencil = brush.stencil;
    if (brush.isStencilOnly) state.colorWrite = false;

    // Cleared at the first use in a frame, so frames without a stencil skip the cost. The flag is
    // set only when the state needs it, thanks to the short circuit.
    if (state.stencil != Stencil{} && !std::exchange(hasStencil_, true)) device_->ClearStencil();
    if (state.depthWrite && !std::exchange(hasDepth_, true)) device_->ClearDepth();
    // Until this camera has written depth, the buffer may hold old values, so nothing is tested
    // against it.
    if (!hasDepth_) state.depthTest = Comparison::Always;

    uniforms_.model = toWorld;
    uniforms_.time = Time::GameTime();
    if (!device_->Use(material, pass ? pass : material.GetShader(), brush.texture, brush.usesMipmaps, uniforms_))
        return false;
    device_->SetState(state);
    // Set for brushes without a clip too, or the clip of the last draw would stay in force.
    device_->SetScissor(brush.clip ? std::optional(ToTarget(*brush.clip)) : std::nullopt);
    ++drawCalls_;
    return true;
}

Rect Painter::ToTarget(const Rect& onScreen) const {
    const Vector2 screen = Screen::Size();
    const Vector2 scale{target_.width / screen.x, target_.height / screen.y};
    // With a target 960 wide that starts at x = 100 and a screen of 1920, the scale is 0.5 and the
    // right edge lands at 1060.
    return Rect::FromCorners(target_.Min() + onScreen.Min() * scale, target_.Min() + onScreen.Max() * scale);
}

}  // namespace helvon
