#pragma once

namespace helvon {

// Owns an object of the GL context. It may be dropped on any thread, and may outlive the context.
class GlName {
public:
    enum class Kind { Texture, Buffer, VertexArray, Sampler, Framebuffer, Renderbuffer, Program };

    explicit GlName(Kind kind) : kind_(kind) {}
    ~GlName();
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    // Whether it has been made in the present context.
    bool Exists() const;
    // Makes the object if need be.
    unsigned Get();

    // For the owner of the context: once in each frame, and when the context goes.
    static void DeleteDropped();
    static void ForgetAll();

private:
    Kind kind_;
    unsigned name_ = 0;
    unsigned context_ = 0;
};

}  // namespace helvon
