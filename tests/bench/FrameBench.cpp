/*
 * Measures a frame of a crowded canvas in three ways: the whole engine frame, the same number of
 * quads drawn with bare GL calls, and the engine's work without the drawing. BusyScreen builds the
 * scene and moves its images; BareScreen copies the finished meshes into one buffer and draws them
 * with two calls. The bench steps the world once before it makes that copy, and then takes the
 * three measurements in turn within one loop. The medians are reported in milliseconds.
 */
#include <GLES3/gl3.h>

#include "bench/Bench.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/Stage.h"
#include "engine/render/Window.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "support/SystemFonts.h"

namespace helvon {
namespace {

constexpr int kImages = 2000;
constexpr int kLabels = 100;
constexpr int kSide = 64;
constexpr int kFrames = 200;

std::shared_ptr<Sprite> MakeDisc() {
    Bitmap bitmap(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The alpha falls with the distance from the centre: 1.2 in the middle, 0.2 at a
            // distance of 32 and about -0.21 in the corner at (0, 0). The values thus run past
            // both ends of the range from 0 to 1.
            bitmap.At(x, y) =
                Color32::From({1, 0.6F, 0.2F, 1.2F - std::hypot(x - kSide / 2.0F, y - kSide / 2.0F) / (kSide / 2.0F)});
        }
    }
    return Sprite::Create(std::make_shared<Texture>(std::move(bitmap)));
}

// Spread over the screen, and never beyond its edges.
Vector2 PlaceOf(int index, int frame) {
    // The room is the screen less one image, and half of it is taken off because positions count
    // from the centre. On a screen 720 wide the room is 656, so x runs from -328 to 328, and half
    // an image of 32 more just reaches the edge at 360.
    const Vector2 room = Screen::Size() - Vector2::One() * kSide;
    return Vector2{PingPong(index * 37.3F + frame * 1.5F, room.x), PingPong(index * 91.7F + frame * 2.5F, room.y)} -
           room / 2;
}

// Fills a canvas with images first and labels after them. Move and BareScreen both rely on that
// order in `graphics`.
class BusyScreen {
public:
    BusyScreen() {
        const Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
        const std::shared_ptr<Sprite> disc = MakeDisc();
        for (int i = 0; i < kImages; ++i) Add<Image>(*canvas, {kSide, kSide}).SetSprite(disc);
        for (int i = 0; i < kLabels; ++i) {
            Text& label = Add<Text>(*canvas, {200, 40});
            label.SetFontSize(24);
            label.SetText(fmt::format("Score 得分 {}", i * 37));
        }
    }

    void Move(int frame) {
        // Labels stay where they are; the first kImages entries are the images.
        for (int i = 0; i < kImages; ++i) graphics[i]->GetTransform().SetAnchoredPosition(PlaceOf(i, frame));
    }

    // These are plain pointers to components in the scene, so the list must not be used after the
    // world is gone.
    std::vector<Graphic*> graphics;

private:
    template <class T>
    T& Add(Canvas& canvas, Vector2 size) {
        T& graphic = *SceneObject::Create("Item", canvas.GetTransform())->AddComponent<T>();
        graphic.GetTransform().SetSizeDelta(size);
        // The count is taken before the new entry goes in, so the first graphic gets index 0.
        graphic.GetTransform().SetAnchoredPosition(PlaceOf(Count(graphics), 0));
        graphics.push_back(&graphic);
        return graphic;
    }
};

// The same quads from one prepared buffer, with the blending and the samplers that the engine's frame leaves set.
class BareScreen {
public:
    // The first graphic is an image and the last a label, so these two textures serve the whole
    // buffer. They are kept as references and must outlive this object.
    explicit BareScreen(const BusyScreen& screen)
        : disc_(*screen.graphics.front()->MainTexture()), glyphs_(*screen.graphics.back()->MainTexture()) {
        Vertices vertices;
        for (Graphic* graphic : screen.graphics) {
            for (Vertex vertex : graphic->GetMesh()) {
                // The items are direct children of the canvas and are neither turned nor scaled,
                // so adding the local position is enough to put the vertices in canvas space.
                vertex.position += graphic->GetTransform().LocalPosition();
                vertices.push_back(vertex);
            }
        }
        count_ = Count(vertices);
        glBindVertexArray(array_.Get());
        glBindBuffer(GL_ARRAY_BUFFER, buffer_.Get());
        glBufferData(GL_ARRAY_BUFFER, count_ * sizeof(Vertex), vertices.data(), GL_STATIC_DRAW);
        // The vertex array records the buffer that is bound at this moment, so both binds have to
        // come first.
        GlProgram::DescribeVertices(false);
    }

    void Draw() {
        // Image quads fill the front of the buffer, one per image, and what follows belongs to the
        // labels. The two draw calls split there to change the texture.
        constexpr int kImageVertices = kImages * kVerticesPerQuad;
        glClear(GL_COLOR_BUFFER_BIT);
        program_.Use(material_, {Matrix4::Orthographic(Screen::Size().x / 2, Screen::Size().y / 2, -1, 1)});
        glBindVertexArray(array_.Get());
        disc_.Bind(false);
        glDrawArrays(GL_TRIANGLES, 0, kImageVertices);
        glyphs_.Bind(false);
        glDrawArrays(GL_TRIANGLES, kImageVertices, count_ - kImageVertices);
    }

private:
    Texture& disc_;
    Texture& glyphs_;
    Material material_;
    GlProgram program_{ShaderSource{}};
    GlName array_{GlName::Kind::VertexArray};
    GlName buffer_{GlName::Kind::Buffer};
    int count_ = 0;
};

}  // namespace

BENCH(Frame) {
    World world(Clock::Mode::Stepped);
    UseSystemFonts();
    // The window comes before both screens, since BareScreen creates GL objects and needs a
    // context.
    Window& window = world.Add<Window>(WindowOptions{.offscreen = true});
    BusyScreen screen;
    world.Step(1.0 / 60);
    BareScreen bare(screen);

    // In turns, so that whatever else the machine does falls on both alike.
    std::vector<double> whole;
    std::vector<double> own;
    std::vector<double> bareOnly;
    Painter& painter = window.GetPainter();
    for (int frame = 1; frame <= kFrames; ++frame) {
        window.SetDrawing(true);
        whole.push_back(SecondsOf([&] {
            screen.Move(frame);
            world.Step(1.0 / 60);
        }));
        bareOnly.push_back(SecondsOf([&] {
            bare.Draw();
            window.Swap();
        }));

        // The engine's share is all that happens before the batches go to GL.
        window.SetDrawing(false);
        // Beginning and ending the painter's frame stay outside the timed part.
        painter.BeginFrame(Rect::FromCorners({}, Screen::Size()));
        own.push_back(SecondsOf([&] {
            // The negative number moves the images away from where the whole frame just left them,
            // so this step has changed positions to deal with as well.
            screen.Move(-frame);
            world.Step(1.0 / 60);
            Stage::Current().Draw(painter);
        }));
        painter.EndFrame();
        window.Swap();
    }
    Report("frame_ms", Median(whole) * 1e3, "ms");
    Report("bare_frame_ms", Median(bareOnly) * 1e3, "ms");
    Report("frame_cpu_ms", Median(own) * 1e3, "ms");
}

}  // namespace helvon
