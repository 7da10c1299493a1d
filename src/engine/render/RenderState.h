#pragma once

#include <cstdint>

namespace helvon {

// Shaders give premultiplied colours.
enum class Blend : uint8_t { Opaque, Alpha, Additive, Multiply };
enum class Cull : uint8_t { Off, Back, Front };
enum class Comparison : uint8_t { Always, Never, Less, LessEqual, Equal, NotEqual, GreaterEqual, Greater };
enum class StencilOp : uint8_t { Keep, Replace, Increment, Decrement };

struct Stencil {
    Comparison comparison = Comparison::Always;  // Of the reference with what the buffer holds.
    StencilOp pass = StencilOp::Keep;
    uint8_t reference = 0;

    bool operator==(const Stencil&) const = default;
};

// The defaults suit the interface. Triangles whose corners run clockwise face the front.
struct RenderState {
    Blend blend = Blend::Alpha;
    Cull cull = Cull::Off;
    Comparison depthTest = Comparison::LessEqual;
    bool depthWrite = false;
    bool colorWrite = true;
    Stencil stencil;

    bool operator==(const RenderState&) const = default;
};

struct RenderQueue {
    static constexpr int kBackground = 1000;
    static constexpr int kGeometry = 2000;
    static constexpr int kLastOpaque = 2500;
    static constexpr int kTransparent = 3000;
    static constexpr int kOverlay = 4000;
};

}  // namespace helvon
