/*
 * Gives each GL object an owner that remembers the number of the context it was made in. Get makes
 * the object on demand, so it needs a current context, while the destructor makes no GL call and
 * only queues the name for DeleteDropped.
 */
#include "engine/render/gl/GlName.h"

#include <GLES3/gl3.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace helvon {
namespace {

using Kind = GlName::Kind;

struct Dropped {
    Kind kind;
    GLuint name;
};

constinit std::mutex mutex;
constinit std::vector<Dropped> dropped;
// Starts above the 0 of a new GlName, which therefore does not exist yet.
std::atomic<unsigned> currentContext = 1;

GLuint Make(Kind kind) {
    GLuint name = 0;
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Sampler: glGenSamplers(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
    return name;
}

void Delete(Kind kind, GLuint name) {
    switch (kind) {
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Sampler: glDeleteSamplers(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
}

}  // namespace

GlName::~GlName() {
    if (!Exists()) return;
    const std::scoped_lock lock(mutex);
    // Asked again under the lock, since ForgetAll may have run in between; a stale name in the
    // list could delete another object of the next context.
    if (Exists()) dropped.push_back({kind_, name_});
}

bool GlName::Exists() const {
    return context_ == currentContext;
}

unsigned GlName::Get() {
    if (!Exists()) {
        name_ = Make(kind_);
        context_ = currentContext;
    }
    return name_;
}

void GlName::DeleteDropped() {
    const std::scoped_lock lock(mutex);
    for (const auto& [kind, name] : dropped) Delete(kind, name);
    dropped.clear();
}

void GlName::ForgetAll() {
    const std::scoped_lock lock(mutex);
    dropped.clear();
    // Makes every name held so far count as not made, so its next Get makes a new, empty object.
    ++currentContext;
}

}  // namespace helvon
