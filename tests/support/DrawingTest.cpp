/*
 * Places objects on a canvas by pixel rectangles, takes a screenshot of an offscreen window and
 * compares its colours. Shoot keeps the picture that the pixel checks read, so changes after it do
 * not count until the next call.
 */
#include "support/DrawingTest.h"

#include "support/SystemFonts.h"

namespace helvon {

// GoogleTest finds this by its name and shows opaque red as #ff0000ff when a comparison fails.
void PrintTo(Color32 color, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

DrawingTest::DrawingTest() {
    UseSystemFonts();
}

SceneObject& DrawingTest::MakeRect(Rect rect, Ref<SceneNode> parent) {
    SceneObject& object = *SceneObject::Create("Object", parent ? parent->GetTransform() : canvas->GetTransform());
    Transform& transform = object.GetTransform();
    // With both anchors at zero, the position counts from the parent's lower left corner and the
    // size delta is the size itself.
    transform.SetAnchorMin({});
    transform.SetAnchorMax({});
    transform.SetSizeDelta(rect.Size());
    transform.SetAnchoredPosition(rect.Center());
    return object;
}

Ref<Image> DrawingTest::PutImage(Rect rect, Color32 color, Ref<SceneNode> parent) {
    const Ref<Image> image = Put<Image>(rect, parent);
    image->SetColor(color.ToColor());
    return image;
}

Window& DrawingTest::GetWindow() {
    return world.Find<Window>() ? *world.Find<Window>() : world.Add<Window>(WindowOptions{.offscreen = true});
}

const Bitmap& DrawingTest::Shoot() {
    return shot_ = GetWindow().Screenshot();
}

int DrawingTest::CountPixels(Color32 color) const {
    return static_cast<int>(std::ranges::count_if(shot_.Pixels(), [&](Color32 pixel) { return IsNear(pixel, color); }));
}

// Each channel may differ by up to 3, alpha included: 252 is near 255, 251 is not.
bool DrawingTest::IsNear(Color32 a, Color32 b) {
    constexpr int kTolerance = 3;
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) <= kTolerance;
}

}  // namespace helvon
