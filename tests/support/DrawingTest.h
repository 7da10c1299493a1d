#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Window.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "support/WorldTest.h"

namespace helvon {

void PrintTo(Color32 color, std::ostream* out);

// A world with the default fonts and an overlay canvas, one unit to a pixel, whose pixels the test can read.
class DrawingTest : public WorldTest {
protected:
    static constexpr Color32 kBlack{0, 0, 0, 255};
    static constexpr Color32 kWhite = Color32::White();
    static constexpr Color32 kRed{255, 0, 0, 255};
    static constexpr Color32 kGreen{0, 255, 0, 255};
    static constexpr Color32 kBlue{0, 0, 255, 255};

    DrawingTest();

    // The rectangle counts from the parent's lower left corner. Without a parent, it goes on the canvas.
    template <class T>
    Ref<T> Put(Rect rect, Ref<SceneNode> parent = nullptr) {
        return MakeRect(rect, parent).AddComponent<T>();
    }
    Ref<Image> PutImage(Rect rect, Color32 color, Ref<SceneNode> parent = nullptr);

    // An offscreen one, opened at the first call.
    Window& GetWindow();
    // Takes the screenshot that the next two read.
    const Bitmap& Shoot();
    // At a screen point.
    Color32 Pixel(int x, int y) const { return shot_.At(x, shot_.Height() - 1 - y); }
    int CountPixels(Color32 color) const;

    static bool IsNear(Color32 a, Color32 b);

    Ref<Canvas> canvas = Make<Canvas>("Canvas");

private:
    SceneObject& MakeRect(Rect rect, Ref<SceneNode> parent);

    Bitmap shot_;
};

}  // namespace helvon
