/*
 * Keeps a picture in memory and brings GL's copy up to date when it is bound. Write changes only
 * the bitmap and widens one range of stale rows; Bind sends that range and empties it. The
 * bitmap's rows run from the top and the texture's from the bottom, so reading, writing and
 * uploading all flip y.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <atomic>

#include "engine/reflect/Reflect.h"

namespace helvon {
namespace {

// Smaller levels would mix the neighbours in an atlas.
constexpr int kLastAtlasMipmap = 2;
// More levels than a texture can have, so none is held back.
constexpr int kLastMipmap = 1000;
// A band is far cheaper than fresh memory for a second copy of the whole picture.
constexpr int kRowsPerUpload = 32;

// Atomic because textures may be made and dropped on several threads at once.
std::atomic<int> liveCount = 0;

}  // namespace

Texture::Texture(Bitmap bitmap) : bitmap_(std::move(bitmap)) {
    if (bitmap_.Pixels().empty()) throw Error("a texture needs at least one pixel");
    ++liveCount;
}

Texture::~Texture() {
    --liveCount;
}

int Texture::LiveCount() {
    return liveCount;
}

Color Texture::GetPixel(int x, int y) const {
    return bitmap_.At(Clamp(x, 0, Width() - 1), Height() - 1 - Clamp(y, 0, Height() - 1)).ToColor();
}

void Texture::Write(const Bitmap& patch, int x, int y) {
    // The patch's top row decides where it goes in the bitmap: 2 rows at y 1 in a texture 8 high
    // start at bitmap row 5, and fill texture rows 1 and 2.
    bitmap_.Paste(patch, x, Height() - y - patch.Height());
    // An end of 0 means that nothing is stale, so the old start does not count. Otherwise the
    // range grows to cover both writes, with the rows between them.
    firstStaleRow_ = staleRowsEnd_ == 0 ? y : std::min(firstStaleRow_, y);
    staleRowsEnd_ = std::max(staleRowsEnd_, y + patch.Height());
}

void Texture::Bind(bool withMipmaps) {
    // Asked before the name is fetched, since the storage is set up only once.
    const bool isNew = !glName_.Exists();
    glBindTexture(GL_TEXTURE_2D, glName_.Get());
    if (isNew) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // Set only here, so a later change of `repeats` does not alter the number of levels.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, repeats ? kLastMipmap : kLastAtlasMipmap);
        firstStaleRow_ = 0;
        staleRowsEnd_ = Height();
    }
    if (staleRowsEnd_ > 0) {
        const int end = std::exchange(staleRowsEnd_, 0);
        // With 70 stale rows from 0, the bands are 0 to 32, 32 to 64 and 64 to 70.
        for (int row = firstStaleRow_; row < end; row += kRowsPerUpload)
            UploadRows(row, std::min(row + kRowsPerUpload, end));
        // The smaller levels were made from the old texels. They are made again only when a caller
        // next wants them.
        hasMipmaps_ = false;
    }
    if (withMipmaps && !std::exchange(hasMipmaps_, true)) glGenerateMipmap(GL_TEXTURE_2D);
}

// Premultiplied, so that the colour of clear texels cannot seep into the edges of a scaled picture.
void Texture::UploadRows(int first, int end) const {
    std::vector<Color32> rows(static_cast<size_t>(end - first) * Width());
    auto to = rows.begin();
    for (int y = first; y < end; ++y) {
        for (const Color32 texel : bitmap_.Pixels().subspan((Height() - 1 - y) * Width(), Width()))
            *to++ = texel.Premultiplied();
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, Width(), end - first, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
}

REFLECT(Texture, Asset) {
    type.property("width", &Texture::Width, Lua)
        .property("height", &Texture::Height, Lua)
        .field("repeats", &Texture::repeats, Content | Lua)
        .method("GetPixel", &Texture::GetPixel, Lua);
}

}  // namespace helvon
