#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color32.h"

namespace helvon {

// RGBA pixels, not premultiplied, with the top row first as in an image file. Any thread may use one.
class Bitmap {
public:
    static constexpr int kLongestSide = 8192;

    Bitmap() = default;
    // Throws for a side that is negative or too long.
    Bitmap(int width, int height, Color32 fill = {});

    // PNG or JPEG. What it throws begins with `name`. A picture that is too large is refused before it is unpacked.
    static Bitmap Decode(std::string_view bytes, std::string_view name = "image");
    std::string EncodePng() const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::span<Color32> Pixels() { return pixels_; }
    std::span<const Color32> Pixels() const { return pixels_; }
    // From the upper left corner. Both throw for a place outside.
    Color32& At(int x, int y) { return pixels_[IndexOf(x, y)]; }
    Color32 At(int x, int y) const { return pixels_[IndexOf(x, y)]; }

    // Copies `source` with its upper left corner to that place. It must fit.
    void Paste(const Bitmap& source, int x, int y);
    void FlipRows();

    bool operator==(const Bitmap&) const = default;

private:
    size_t IndexOf(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
};

}  // namespace helvon
