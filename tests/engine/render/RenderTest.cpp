/*
 * Draws small scenes and reads single pixels back, so that drawing order, blending, culling and
 * shaders are judged by the picture. Squares of one colour stand at chosen distances, and the
 * middle of the screen tells which of them won. Center draws a new frame before it reads, whereas
 * Pixel looks at the frame already drawn. Other tests cover the decoding of pictures, textures
 * used across threads, camera conversions and window events.
 */
#include <SDL_image.h>

#include <thread>

#include "engine/core/Files.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/MeshBuffer.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Input.h"
#include "support/DrawingTest.h"
#include "support/Paths.h"

namespace helvon {
namespace {

using testing::HasSubstr;

// A square of two units, through a mesh buffer.
class TestSquareRenderer : public Renderer {
public:
    void Draw(Painter& painter) override {
        // The corners run clockwise as seen by a camera looking along +z, which makes that side
        // the front. Seen from behind, the square is not drawn with the opaque shader.
        mesh_.Assign({{{{-1, -1, 0}}}, {{{-1, 1, 0}}}, {{{1, 1, 0}}}, {{{1, -1, 0}}}}, {0, 1, 2, 2, 3, 0});
        painter.DrawMesh(mesh_, GetTransform().LocalToWorld(), {GetSharedMaterial().get()});
    }

private:
    MeshBuffer mesh_;
};

REFLECT(TestSquareRenderer, Renderer) {}

class Rendering : public DrawingTest {
protected:
    // Each square gets a material of its own, so a change to one leaves the others as they are.
    Ref<Renderer> PutSquare(const char* shader, Color32 color, float z) {
        const Ref<Renderer> square = Make<TestSquareRenderer>();
        square->GetTransform().SetPosition({0, 0, z});
        square->SetSharedMaterial(std::make_shared<Material>(shader));
        square->GetSharedMaterial()->SetColor("_Color", color.ToColor());
        return square;
    }

    Color32 Center() {
        Shoot();
        return Pixel(360, 640);
    }

    Ref<Camera> camera = Make<Camera>("Camera");
};

std::string JpegOfColor(Color32 color) {
    const TemporaryFolder folder;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 24, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, color.r, color.g, color.b));
    IMG_SaveJPG(surface, (folder / "a.jpg").c_str(), 95);
    SDL_FreeSurface(surface);
    return ReadFile(folder / "a.jpg");
}

TEST_F(Rendering, PicturesAreDecoded) {
    Bitmap bitmap(3, 2, kRed);
    bitmap.At(2, 0) = {1, 2, 3, 4};
    EXPECT_EQ(Bitmap::Decode(bitmap.EncodePng()), bitmap);
    // GetPixel counts rows from the bottom and At from the top, so row 0 of two becomes row 1.
    EXPECT_EQ(Color32::From(Texture(bitmap).GetPixel(2, 1)), (Color32{1, 2, 3, 4}));

    const Bitmap photo = Bitmap::Decode(JpegOfColor(kBlue));
    EXPECT_EQ(photo.Width(), 40);
    EXPECT_PRED2(IsNear, photo.At(39, 23), kBlue);
}

TEST_F(Rendering, DamagedFilesAreRefusedByNameAndCause) {
    const std::string png = Bitmap(64, 64, kRed).EncodePng();
    const std::string jpeg = JpegOfColor(kRed);
    // A PNG starts with 8 bytes of signature, then a chunk length and type of 4 bytes each, so the
    // width lies at byte 16. Replacing it also upsets the checksum of the header, yet the size is
    // the cause that must be named.
    const std::pair<std::string, const char*> cases[] = {
        {"", "neither a PNG nor a JPEG"},
        {png.substr(0, 12), "no header"},
        {png.substr(0, 60), "cut short"},
        {std::string(png).replace(45, 4, "oops"), "damaged"},
        {std::string(png).replace(16, 4, "\x7F\xFF\xFF\xFF"), "the limit is 8192"},
        {jpeg.substr(0, 10), "no frame header"},
        {jpeg.substr(0, jpeg.size() - 8), "cut short"},
    };
    for (const auto& [bytes, cause] : cases) {
        EXPECT_THAT(ErrorOf([&] { Bitmap::Decode(bytes, "coin.png"); }),
                    testing::AllOf(testing::StartsWith("coin.png: "), HasSubstr(cause)));
    }
    EXPECT_THAT(ErrorOf([&] { Font(png, "title.ttf"); }), HasSubstr("title.ttf: it is damaged"));
}

TEST_F(Rendering, ATextureComesAndGoesOnAnyThread) {
    const int before = Texture::LiveCount();
    std::shared_ptr<Texture> texture;
    std::jthread([&] { texture = std::make_shared<Texture>(Bitmap(2, 2, kGreen)); }).join();
    EXPECT_EQ(Texture::LiveCount(), before + 1);

    const Ref<Image> image = PutImage({0, 0, 720, 1280}, kWhite);
    image->SetSprite(Sprite::Create(texture));
    EXPECT_EQ(Center(), kGreen);
    const int whileShown = Texture::LiveCount();
    // The image lets go of the sprite first, so that the reset on the other thread drops the last
    // owner and the count falls by one.
    image->SetSprite(nullptr);
    std::jthread([&] { texture.reset(); }).join();
    EXPECT_EQ(Texture::LiveCount(), whileShown - 1);
    EXPECT_EQ(Center(), kWhite);
}

TEST_F(Rendering, AWindowNamesItsAdapter) {
    EXPECT_EQ(Window::AdapterName(), "");
    GetWindow();
    EXPECT_FALSE(Window::AdapterName().empty());
}

TEST_F(Rendering, ACameraConvertsPoints) {
    const auto expectNear = [](Vector3 actual, Vector3 expected) {
        EXPECT_LT(Distance(actual, expected), 0.01F) << actual.x << " " << actual.y << " " << actual.z;
    };
    camera->GetTransform().SetPosition({-10, 0, 0});
    camera->GetTransform().SetEulerAngles({0, 90, 0});
    camera->fieldOfView = 90;
    // The camera looks along +x, with -z to its right. At depth 10 a view of 90 degrees reaches 10
    // up and 5.625 sideways, hence 640 + 5 / 10 * 640 = 960 and 360 + 2.5 / 5.625 * 360 = 520.
    expectNear(camera->WorldToScreenPoint({0, 5, -2.5F}), {520, 960, 10});
    expectNear(camera->ScreenToWorldPoint({520, 960, 10}), {0, 5, -2.5F});
    expectNear(camera->ScreenPointToRay({360, 1280}).direction, {0.7071F, 0.7071F, 0});

    camera->orthographic = true;
    expectNear(camera->WorldToViewportPoint({30, 5, 0}), {0.5F, 1, 40});
    // The ray starts 0.3 in front of the camera, so one unit along it lies at -10 + 0.3 + 1 =
    // -8.7.
    expectNear(camera->ScreenPointToRay({360, 0}).GetPoint(1), {-8.7F, -5, 0});

    EXPECT_FALSE(Camera::Main());
    camera->GetObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(Rendering, CamerasDrawByDepthWhatTheirMasksLetThrough) {
    camera->backgroundColor = kBlue.ToColor();
    camera->cullingMask = 1;
    PutSquare(Shader::kOpaque, kRed, 5);
    PutSquare(Shader::kOpaque, kGreen, 9)->GetObject().SetLayer(Layers::kUI);
    const Ref<Camera> second = Make<Camera>();
    second->cullingMask = 1 << Layers::kUI;
    // Clearing depth alone keeps the colours of the first camera, but lets the green square cover
    // the red one although it is farther away.
    second->clearFlags = CameraClearFlags::Depth;
    second->depth = 1;
    EXPECT_EQ(Center(), kGreen);
    EXPECT_EQ(Pixel(0, 0), kBlue);
    // Now the depth of the red square at 5 stays, and the green one at 9 fails against it.
    second->clearFlags = CameraClearFlags::Nothing;
    EXPECT_EQ(Center(), kRed);
    second->clearFlags = CameraClearFlags::Depth;
    // The second camera now draws first, and the first one clears its picture away.
    second->depth = -1;
    EXPECT_EQ(Center(), kRed);
}

TEST_F(Rendering, RenderersAndCanvasesShareOneOrder) {
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    // The canvas lies between the squares at 5 and 20, and transparent things of equal order are
    // drawn from far to near.
    canvas->planeDistance = 10;
    PutImage({0, 0, 720, 1280}, kBlue);
    const Ref<Renderer> near = PutSquare(Shader::kTransparent, kRed, 5);
    const Ref<Renderer> far = PutSquare(Shader::kTransparent, kGreen, 20);
    EXPECT_EQ(Center(), kRed);
    canvas->sortingOrder = 1;
    EXPECT_EQ(Center(), kBlue);
    far->sortingOrder = 2;
    EXPECT_EQ(Center(), kGreen);

    const Ref<Renderer> wall = PutSquare(Shader::kOpaque, kWhite, 3);
    // The opaque wall is nearest and hides the rest by depth, whatever their sorting orders.
    EXPECT_EQ(Center(), kWhite);
    wall->GetTransform().SetEulerAngles({0, 180, 0});
    EXPECT_EQ(Center(), kGreen) << "a wall has no back";
    near->sortingOrder = 3;
    near->GetSharedMaterial()->state.blend = Blend::Additive;
    EXPECT_EQ(Center(), (Color32{255, 255, 0, 255}));
}

TEST_F(Rendering, ShadersAreFoundByNameAndFedByMaterials) {
    const Shader::Entry good({.name = "Test/Level",
                              .fragment = "uniform float _Level; void main() { o_color = vec4(_Level, 0, 0, 1); }",
                              .defaults = {{"_Level", {1}}}});
    const Shader::Entry broken({.name = "Test/Broken", .fragment = "nonsense"});
    const Ref<Renderer> square = PutSquare("Test/Level", kWhite, 5);
    PutSquare("Test/Broken", kWhite, 4);
    // The square with the broken shader is nearer but is not drawn, or it would cover this one.
    EXPECT_EQ(Center(), kRed);

    const std::shared_ptr<Material> shared = square->GetSharedMaterial();
    // GetMaterial gives the square a copy of its own: 0.2 * 255 = 51 is drawn, while the shared
    // material keeps its 1.
    square->GetMaterial()->SetFloat("_Level", 0.2F);
    EXPECT_EQ(Center(), (Color32{51, 0, 0, 255}));
    EXPECT_EQ(shared->GetFloat("_Level"), 1);
    EXPECT_FALSE(Shader::Find("Test/Missing"));
    // Two frames were drawn with the broken shader, but it is reported once.
    EXPECT_EQ(log.Take(LogType::Exception, "Test/Broken"), 1);
}

TEST_F(Rendering, TheWindowHandsOnEventsAndScalesTheScreen) {
    // SDL picks its driver when video starts, so this must come before the window is added.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    world.Add<Window>();
    Screen::SetSize(360, 320);
    const auto push = [](SDL_Event event) {
        SDL_PushEvent(&event);
        Step();
    };
    // The screen now lies in the middle half of the window's height, at twice its size.
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 340}});
    EXPECT_TRUE(Input::GetMouseButtonDown());
    // The screen begins 320 below the top of the window, so y = 340 is 20 window pixels into it,
    // or 10 of its own. Counted from the bottom that is 320 - 10 = 310.
    EXPECT_LT(Distance(Input::MousePosition(), Vector2{50, 310}), 0.5F);
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));

    push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_TRUE(world.IsPaused());
    push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}});
    EXPECT_FALSE(world.IsPaused());
    push({.type = SDL_QUIT});
    EXPECT_TRUE(World::QuitRequested());
}

}  // namespace
}  // namespace helvon
