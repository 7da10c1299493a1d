/*
 * Packs small contents written in Lua and checks what comes out: error texts, file lists,
 * checksums, and the scenes, sprites, clips and sounds that the engine loads from it. Each test
 * writes files into a TestContent and packs them, some of them several times over with changed
 * files. Tests that load the result go through PackAndOpen, which packs first and only then starts
 * a stepped World on the packaged folder, because Pack must not run beside one. Tests of errors
 * and checksums call Pack directly and start no world.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/ZipReader.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/render/lit/Light.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/render/mesh/SkinnedMeshRenderer.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "engine/world/animation/Animation.h"
#include "engine/world/navigation/Navigation.h"
#include "support/Stepping.h"
#include "support/TestContent.h"
#include "support/WorldTest.h"

namespace helvon {
namespace packtest {

// Has the name of an engine class, to show which of the two a folder gets.
struct Mask : Component {
    // Filled without a `with` of its own: folder.lua's label = { 'Mask', 'textId' } names it as
    // the place for a label's text id, so a popup's title = 5 arrives here as 5.
    int textId = 0;
    Ref<Text> label;
    // An entry may be empty: false in the Lua list becomes a null Ref and keeps its place.
    std::vector<Ref<SceneObject>> objects;
    std::vector<std::string> lines;  // Text ids, as a cut-scene keeps its lines.
};

// Registers the fields by name, so that content can set them through with = { Mask = { ... } }. A
// folder gets this class by giving packtest as its namespace in folder.lua.
REFLECT(Mask, Component) {
    type.field("textId", &Mask::textId, Content)
        .field("label", &Mask::label, Content)
        .field("objects", &Mask::objects, Content)
        .field("lines", &Mask::lines, Content);
}

}  // namespace packtest

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Not a WorldTest, whose world exists from construction on: here the world may only begin after
// packing.
class PackTest : public testing::Test {
protected:
    // Call it once in a test: a second call would pack while the world of the first is still
    // alive. The order inside matters for the same reason.
    void PackAndOpen(std::string_view main) {
        content.Write("game/main.lua", main);
        content.Pack();
        world.emplace(Clock::Mode::Stepped);
        Assets::Current().OpenBuiltIn(content.Packaged());
    }

    // Maps each output path to the MD5 of its file, so comparing two maps notices a file that was
    // added, removed or changed.
    std::map<std::string, std::string> Checksums() const {
        std::map<std::string, std::string> sums;
        for (const std::string& file : ListFiles(content.Out())) sums[file] = Md5::OfFile(content.Out() + "/" + file);
        return sums;
    }

    // Members are destroyed in reverse order, so the world goes first, while the log capture and
    // the folder with its bundles are still there.
    TestContent content;
    LogCapture log;
    std::optional<World> world;
};

// Counts from the corner of the sprite's rectangle in its atlas page, with y upwards. Coordinates
// outside the sprite are allowed and reach the texels around it, which the test of the margins
// uses.
Color32 TexelOf(const Sprite& sprite, int x, int y) {
    return Color32::From(
        sprite.texture->GetPixel(static_cast<int>(sprite.rect.x) + x, static_cast<int>(sprite.rect.y) + y));
}

// Packs good content once, then many wrong ones into the same output. Each must fail with the
// place and the cause, and the checksums at the end show that no failed pack touched the good
// output.
TEST_F(PackTest, WrongContentNamesFileAndLineAndLeavesTheOutput) {
    content.Write("game/main.lua", "scene 'Good' { object 'A' {} }");
    // Lies in the source from the start, yet the first pack succeeds, since no sprite uses it.
    // Only the case with file = 'huge.svg' runs into its size.
    content.Write("game/huge.svg", "<svg width='30000px' height='30000'><rect width='30000' height='30000'/></svg>");
    content.Pack();
    const auto before = Checksums();

    // Each pair holds one line of Lua and a piece of the error that it must cause.
    const std::pair<const char*, const char*> cases[] = {
        {"scene 'S' { object 'A' { with = { Nonsense = {} } } }", "no class \"Nonsense\""},
        {"scene 'S' { ui.label 'A' { with = { Text = { colour = 1 } } } }", "no field \"colour\""},
        {"scene 'S' { ui.label 'A' { with = { Text = { fontSize = 'big' } } } }", "fontSize"},
        {"scene 'S' { ui.button 'A' { txet = 'x' } }", "no setting \"txet\""},
        {"scene 'S' { ui.button 'A' { color = 'mauve' } }", "no colour \"mauve\""},
        {"scene 'S' { ui.button 'A' { h = {} } }", ""},
        {"scene 'S' { ui.button 'A' { on_click = hide 'B' } }", "no object \"B\""},
        {"scene 'S' { ui.button 'A' { on_click = hide 'B' }, object 'C' { object 'B', object 'B' }, object 'D' { "
         "object 'B' } }",
         "more than one"},
        {"scene 'S' { ui.button 'A' { on_click = call('A', 'Fly') } }", "no method Fly"},
        {"scene 'S' { ui.canvas 'A' { camera = ref '.' } }", "A has no Camera"},
        {"scene 'S' { ui.icon 'A' { sprite = 'coin' } }", "no sprite \"coin\""},
        {"scene 'S' { object 'A' { with = { Camera = { cullingMask = text_id(7) } } } }", "no text 7"},
        {"scene 'S' { object 'A' { with = { XUMU_AniEvent = { Dialogue = { text_id '7' } } } } }", "no text 7"},
        {"scene 'S' {} scene 'S' {}", "already declared"},
        {"texts { [1] = { 'a', 'b' } } texts { [1] = { 'c', 'd' } }", "already declared"},
        {"texts { [1] = { 'a' } }", "missing"},
        {"sprite 'a' { file = 'gone.png' }", "gone.png"},
        {"sprite 'a' { file = 'folder.lua' }", "folder.lua"},
        {"sprite 'a' { emoji = 'abc' }", "not one emoji"},
        // Checked before drawing, which would take some gigabytes.
        {"sprite 'a' { svg = \"<svg width='30000' height='30000'><rect width='30000' height='30000'/></svg>\" }",
         "cannot be 30000 by 30000 pixels"},
        {"sprite 'a' { svg = \"<svg viewBox='0 0 9000 10'><rect width='9000' height='10'/></svg>\" }",
         "cannot be 9000 by 10 pixels"},
        {"sprite 'a' { file = 'huge.svg' }", "cannot be 30000 by 30000 pixels"},
        {"sprite 'a' { svg = \"<svg width='0' height='0'/>\" }", "0 by 0 pixels"},
        {"sprite 'a' { svg = \"<svg width='8' height='8'><text>Hi</text></svg>\" }", "cannot hold text"},
        {"sprite 'a' { emoji = '🍓', size = { 0, 0 } }", "not { 0, 0 }"},
        {"sprite 'a' { { emoji = '🍓', size = -4 } }", "not -4"},
        {"sprite 'a' { emoji = '🍓', size = 'big' }", "not \"big\""},
        {"plain_file '../x' { text = 'a' }", "\"../x\" cannot name a plain file: its \"..\" would leave the folder"},
        {"plain_file '/etc/x' { text = 'a' }", "not from the root"},
        {"sprite 'a/../../x' { emoji = '🍓' }", "cannot name a sprite"},
        {"scene '../S' {}", "cannot name a scene"},
        {"bundle 'ui/Bag' template(object 'A' {}) bundle 'ui/bag' template(object 'B' {})", "one spelling"},
        {"bundle 'ui/Bag' template(object 'A' { with = { ZuLoopDrag = { itemTemplate = template 'A' } } })",
         "the template A holds itself: A > A"},
        {"sound 'a' { { 'bell', 'H4' } }", "not a note"},
        {"material 'a' { shaderName = 'Nonsense' }", "Nonsense"},
        {"config 'a' { class = 'Camera' }", "not a class of assets"},
        {"scene 'S' { ui.icon 'A' { sprite = 'x' } } bundle 'b' sprite 'x' { emoji = '🍓' }",
         "built-in bundle cannot use"},
        {"local a = undefined", "\"undefined\" is not defined"},
        {"local a = = 1", "unexpected symbol"},
    };
    for (const auto& [line, cause] : cases) {
        content.Write("game/main.lua", std::string("\n\n") + line);
        EXPECT_THAT(ErrorOf([&] { content.Pack(); }), AllOf(StartsWith("game/main.lua:3: "), HasSubstr(cause))) << line;
    }
    EXPECT_EQ(Checksums(), before);
}

// Covers faults that involve two declarations or a value deep inside a table: the error must begin
// with one place and, for clashing bundles, name the other as well.
TEST_F(PackTest, NamesEachPlaceOfAFaultThatSpansLines) {
    // Makes "other" a second content folder, so that a bundle can be declared in two folders at
    // once.
    content.Write("other/folder.lua", "");
    content.Write("other/main.lua", "bundle 'ui/Shop' template(object 'Shop' {})");
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"bundle('ui/Shop', { cdn_only = true })", {"other/main.lua:1: ", "is cdn_only at game/main.lua:2"}},
        {"bundle 'ui/shop'", {"other/main.lua:1: ", "is \"ui/shop\" at game/main.lua:2"}},
        {"scene 'S' {\n  object 'A' {\n    with = {\n      Nonsense = {},\n    },\n  },\n}",
         {"game/main.lua:5: ", "no class \"Nonsense\""}},
        {"template(object 'A' { with = { ZuLoopDrag = { itemTemplate = template 'B' } } })\n"
         "template(object 'B' { with = { ZuLoopDrag = { itemTemplate = template 'A' } } })",
         {"game/main.lua:2: ", "the template game/A holds itself: game/A > game/B > game/A"}},
    };
    for (const auto& [lines, pieces] : cases) {
        content.Write("game/main.lua", std::string("\n") + lines);
        const std::string error = ErrorOf([&] { content.Pack(); });
        EXPECT_THAT(error, StartsWith(pieces[0])) << lines;
        EXPECT_THAT(error, HasSubstr(pieces[1])) << lines;
    }
}

// Compares whole outputs by checksum: without a cache, in another time zone with an empty and a
// filled cache, with a damaged cache, and after a change to a source file.
TEST_F(PackTest, GivesTheSameBytesInAnyZoneAndFromTheCache) {
    const TemporaryFolder cache;
    const auto writePicture = [&](const char* fill) {
        content.Write("game/dot.svg",
                      fmt::format("<svg width='8' height='8'><rect width='8' height='8' fill='{}'/></svg>", fill));
    };
    // The position from math.random has to come out the same in each pack too, or the checksums
    // would differ.
    content.Write("game/main.lua", R"(
        sprite "dot" { file = "dot.svg" }
        sound "coin" (sounds.coin)
        bundle "ui/Panel"
        template(ui.popup "Panel" { title = "Hello", ui.icon "Icon" { sprite = "🍓", x = math.random(100) } }))");
    writePicture("red");
    content.Pack();
    const auto first = Checksums();

    // A local time written into an archive or a bundle would change the bytes from here on; tzset
    // makes the C library take up the new zone.
    setenv("TZ", "Asia/Tokyo", 1);
    tzset();
    // The first run finds the cache empty and fills it, the second can read from it. Both must
    // equal the pack that had no cache.
    for (int run = 0; run < 2; ++run) {
        content.Pack(cache.Path());
        EXPECT_EQ(Checksums(), first);
    }
    // A damaged entry is baked again.
    for (const std::string& entry : ListFiles(cache.Path())) {
        std::string bytes = ReadFile(cache / entry);
        // Flips one bit and keeps the length, so only a check of the entry's content can notice
        // the damage.
        bytes.back() ^= 1;
        WriteFile(cache / entry, bytes);
    }
    content.Pack(cache.Path());
    EXPECT_EQ(Checksums(), first);
    // Only the picture changes, not main.lua, so a cache that went by the Lua alone would wrongly
    // give the red dot again.
    writePicture("blue");
    content.Pack(cache.Path());
    EXPECT_NE(Checksums(), first);
}

// Checks files.txt of both halves against the files that are really there, and that a bundle
// marked cdn_only appears in the CDN half alone.
TEST_F(PackTest, ListsEachHalfAndKeepsCdnOnlyBundlesOutOfThePackage) {
    // Only the first pack has ui/Old. The exact listings further down show that the second pack
    // removes it from both halves.
    content.Write("game/main.lua", "bundle 'ui/Old' template(object 'Old' {})");
    content.Pack();
    content.Write("game/main.lua", R"(
        bundle "ui/Bag" template(object "Bag" {})
        bundle("ui/Shop", { cdn_only = true }) template(object "Shop" {}))");
    content.Pack();

    for (const std::string& half : {content.Packaged(), content.Cdn()}) {
        std::vector<std::string> expected;
        for (const std::string& name : ListFiles(half)) {
            // A list cannot hold its own checksum. The other two must be missing from it as well,
            // or the comparison below fails.
            if (name == "files.txt" || name == "Res.txt" || name == Assets::kBuiltIn) continue;
            // Packaged() and Cdn() without a name end in a slash, so half + name is a full path.
            // An entry reads name|MD5|size in bytes.
            expected.push_back(fmt::format("{}|{}|{}", name, Md5::OfFile(half + name), *FileSize(half + name)));
        }
        EXPECT_THAT(Split(Trim(ReadFile(half + "files.txt")), '\n'), testing::UnorderedElementsAreArray(expected));
    }
    // Bundle files have names in lower case: ui/Bag becomes ui/bag.orrin3d.
    EXPECT_THAT(ListFiles(content.Packaged("ui")), ElementsAre("bag.orrin3d"));
    EXPECT_THAT(ListFiles(content.Cdn("ui")), ElementsAre("bag.orrin3d", "shop.orrin3d"));
    // The halves hold different files, so their version files must differ too.
    EXPECT_NE(ReadFile(content.Packaged("Res.txt")), ReadFile(content.Cdn("Res.txt")));
}

// Texts from two folders end up in one file for each language, sorted by id: 3 from "other" comes
// before 20 from "game".
TEST_F(PackTest, MergesTheTextsOfAllFolders) {
    content.Write("other/folder.lua", "");
    // Lua reads this first text as a|b, a backslash, c, a line break and d, which are the
    // characters that could upset a format of lines and bars.
    content.Write("other/texts.lua", R"(texts { [3] = { "a|b\\c\nd", "甲", size = 24 } })");
    PackAndOpen("texts { [20] = { 'Play {0}', '开始 {0}' } }");

    EXPECT_EQ(ReadFile(content.Packaged("language/langcount.txt")), "1|en|English|\n2|cn|简体中文\n");
    // The last column is the size, and 0 where the text gives none.
    EXPECT_EQ(ReadFile(content.Packaged("language/lang_2.txt")), "3|甲|24\n20|开始 {0}|0\n");
    // In the file the backslash is doubled and the line break becomes a backslash and an n, so
    // each entry stays on one line. The bar inside the text stays as it is, so a reader cannot
    // simply split at each bar.
    EXPECT_EQ(ReadFile(content.Packaged("language/lang_1.txt")), "3|a|b\\\\c\\nd|24\n20|Play {0}|0\n");
}

// The same script must be in lua.zip twice: as a plain file under its own path, and inside a
// bundle named after its folder, with SDK/SDKBase turned into lua_sdk_sdkbase.
TEST_F(PackTest, ScriptsTravelAsFilesAndAsBundles) {
    content.Write("game/folder.lua", "return { scripts = 'scripts' }");
    content.Write("game/scripts/SDK/SDKBase/Pay.lua", "Pay = {}");
    PackAndOpen("");

    const auto archive = ZipReader::OfFile(content.Packaged("lua.zip"));
    EXPECT_EQ(archive->Read("lua/SDK/SDKBase/Pay.lua"), "Pay = {}");
    // The inner bundle is written out because Bundle::Open is given a path here. Within it the
    // script has .bytes added to its name.
    WriteFile(content.Out() + "/unpacked", archive->Read("lua/lua_sdk_sdkbase.orrin3d"));
    EXPECT_EQ(Bundle::Open(content.Out() + "/unpacked")->Load<TextAsset>("Pay.lua.bytes")->text, "Pay = {}");
}

// Tries names that the client keeps for itself, names that are too long and script folders that it
// does not search. Names just inside the limits must still pack.
TEST_F(PackTest, RefusesWhatNoClientCouldFinishDownloadingOrLoad) {
    // Exactly the longest name allowed. One more letter makes 97 bytes, and as a bundle it has
    // 104, because the eight bytes of ".orrin3d" count too.
    const std::string longest(96, 'n');
    const std::pair<std::string, const char*> cases[] = {
        {"plain_file 'Res.txt' { text = '1' }", "keeps that name in its data folder"},
        {"plain_file 'files.txt' { text = '1' }", "keeps that name in its data folder"},
        {"plain_file 'files.txt.bak' { text = '1' }", "keeps that name in its data folder"},
        {"plain_file '.download/a' { text = '1' }", "keeps that name in its data folder"},
        {"plain_file 'lua.zip' { text = '1' }", "keeps that name in its data folder"},
        {"plain_file 'lua.zip/a' { text = '1' }", "keeps that name in its data folder"},
        // The scripts are unpacked there, over the download, and it over them at the next start.
        {"plain_file 'lua/Main.lua' { text = '1' }", "keeps that name in its data folder"},
        {"bundle 'Lua/Lua_Logic' template(object 'A' {})", "keeps that name in its data folder"},
        {"plain_file '" + longest + "x' { text = '1' }", "names of up to 96 bytes, and it has 97"},
        {"bundle '" + longest + "' template(object 'A' {})", "names of up to 96 bytes, and it has 104"},
    };
    for (const auto& [line, cause] : cases) {
        content.Write("game/main.lua", "\n" + line);
        EXPECT_THAT(ErrorOf([&] { content.Pack(); }), AllOf(StartsWith("game/main.lua:2: "), HasSubstr(cause))) << line;
    }
    // Both names must pass: one has exactly 96 bytes, and Res.txt is reserved only at the top, not
    // inside a folder.
    content.Write("game/main.lua", "plain_file '" + longest + "' { text = '1' } plain_file 'a/Res.txt' { text = '1' }");
    content.Pack();

    // main.lua is still the one that just packed, so the script folder is the only thing left to
    // fail.
    content.Write("game/folder.lua", "return { scripts = 'scripts' }");
    content.Write("game/scripts/Notes/NotesPanel.lua", "NotesPanel = {}");
    EXPECT_THAT(ErrorOf([&] { content.Pack(); }),
                AllOf(StartsWith("game/scripts/Notes/NotesPanel.lua:1: "),
                      HasSubstr("loads no scripts from the folder \"Notes\": put it at the top or in one of math, "),
                      HasSubstr(", SDK/QVSDK, ")));
}

// Loads a scene made of the kit's parts and checks three things: which object each ref finds,
// where the layout puts things, and how the popup's settings become objects, texts and a click.
TEST_F(PackTest, KitNamesPlacesAndWiresObjects) {
    content.Write("game/folder.lua", "return { namespace = 'packtest', label = { 'Mask', 'textId' } }");
    // Used twice below, in A and in B. Each copy's ref "Name" must find the label inside that
    // copy, although two objects bear the name.
    content.Write("game/row.lua",
                  R"(return ui.card "Row" { with = { Mask = { label = ref "Name" } }, ui.label "Name" })");
    PackAndOpen(R"(
        texts { [5] = { "Five", "五" } }
        scene "Main" { ui.group "Screen" { w = 700, h = 1000, with = { Mask = { objects = { ref "B/Row", false, ref "." }, lines = { text_id "5" } } },
          ui.group "A" { use "row" }, ui.group "B" { left = 100, right = 200, top = 50, h = 300, use "row" },
          ui.row "Line" { w = 500, spacing = 10, ui.button "Fixed" { w = 100 }, ui.button "Rest" { flex = 1 } },
          ui.popup "Popup" { flat = true, dimmer = false, window = "bg", title = 5, ribbon = { name = "top", label = "txt" },
            close = "btnClose", on_close = hide "Popup" },
        } })");
    Scenes::Current().Load("Main");
    StepFrames(1);

    const SceneObject& screen = *SceneObject::Find("Screen");
    // The refs count from the object that holds them: "B/Row" is a path below Screen, "." is
    // Screen itself, and false leaves an empty entry.
    EXPECT_THAT(screen.RequireComponent<packtest::Mask>().objects,
                ElementsAre(screen.FindChild("B/Row"), Ref<SceneObject>(), SceneObject::Find("Screen")));
    EXPECT_THAT(screen.RequireComponent<packtest::Mask>().lines, ElementsAre("5"));
    for (const std::string row : {"A/Row", "B/Row"}) {
        EXPECT_EQ(screen.Child<packtest::Mask>(row).label->Path(), "Screen/" + row + "/Name");
    }
    // Screen is 700 by 1000 about the origin, so it spans -350 to 350 and -500 to 500. Left 100
    // and right 200 give x from -250 to 150; top 50 and height 300 give y from 450 down to 150.
    // Corner 0 is the lower left, corner 2 the upper right.
    const auto corners = screen.Child<Transform>("B").WorldCorners();
    EXPECT_EQ(corners[0], (Vector3{-250, 150, 0}));
    EXPECT_EQ(corners[2], (Vector3{150, 450, 0}));
    // The flexible button gets what is left of the row: 500 - 100 for the fixed one - 10 of
    // spacing = 390.
    EXPECT_EQ(screen.Child<Transform>("Line/Rest").GetRect().width, 390);

    // With dimmer = false only the window, the ribbon and the close button remain.
    EXPECT_EQ(screen.Child<Transform>("Popup").ChildCount(), 3);
    // The number 5 as a title is a text id: the label shows that text in English and also keeps
    // the id in its Mask.
    EXPECT_EQ(screen.Child<Text>("Popup/top/txt").GetText(), "Five");
    EXPECT_EQ(screen.Child<packtest::Mask>("Popup/top/txt").textId, 5);
    // Invokes the event directly, with no pointer or raycast, so this checks the wiring of
    // on_close alone.
    screen.Child<Button>("Popup/btnClose").onClick.Invoke();
    EXPECT_FALSE(screen.Child("Popup").IsActiveSelf());
}

// Takes a skinned model, an animation clip and a navigation mesh from Lua to a running scene. Each
// is declared as a local and then handed to a component as a value.
TEST_F(PackTest, ModelsClipsAndNavigationMeshesComeFromTheKit) {
    content.Write("game/folder.lua", "return { namespace = 'packtest' }");
    // The floor box is centred at -0.5 with height 1, so its top is at 0. The wall stands on it
    // from x -5 to 5 and leaves five units free at each end.
    PackAndOpen(R"(
        local strip = model "strip" { file = "/usr/share/assimp/models/glTF2/simple_skin/simple_skin.gltf" }
        local wave = clip "wave" { wrap = "Loop", { path = "Arm", rotate = { { 0, { 0, 0, 0 } }, { 1, { 0, 0, 90 } } } },
          events = { { time = 0.5, call = "Hit", text = "half" } } }
        local ground = navmesh "ground" { boxes = { { center = { 0, -0.5, 0 }, size = { 20, 1, 20 } },
                                                    { center = { 0, 1, 0 }, size = { 10, 2, 1 } } } }
        scene "Main" {
          world.sun "Sun" { rotation = { 50, 30, 0 }, color = "#fff0d0" },
          object "Robot" { with = { Animation = { clip = wave } },
            world.part "Arm" { shape = "cylinder", size = { 0.3, 1, 0.3 }, color = "#ff8800" } },
          object "Ground" { with = { NavMeshSurface = { navMeshData = ground }, Mask = { objects = { strip } } } },
        })");
    Scenes::Current().Load("Main");
    StepFrames(1);

    const SceneObject& robot = *SceneObject::Find("Robot");
    const MeshRenderer& arm = robot.Child<MeshRenderer>("Arm");
    EXPECT_EQ(arm.GetSharedMaterial()->GetShader()->name, "Toon/Lit");
    // Hexadecimal 88 is 136, so #ff8800 has to arrive as 255, 136, 0.
    EXPECT_EQ(Color32::From(arm.GetSharedMaterial()->GetColor("_Color")), (Color32{255, 136, 0, 255}));
    // The side of a cylinder with 16 segments alone takes 16 * 6 = 96 indices, two triangles for
    // each segment.
    EXPECT_GT(arm.sharedMesh->triangles.size(), 16U * 6);
    EXPECT_NEAR(arm.sharedMesh->GetBounds().size.y, 1, 1e-4);
    EXPECT_EQ(SceneObject::Find("Sun")->RequireComponent<Light>().type, LightType::Directional);

    Animation& animation = robot.RequireComponent<Animation>();
    EXPECT_TRUE(animation.IsPlaying("wave"));
    EXPECT_EQ(animation.GetClip("wave")->events.at(0).stringParameter, "half");
    // One frame has run since the scene was loaded, so this completes half a second. The arm turns
    // from 0 to 90 degrees within one second and must be near 45 now.
    StepFrames(FramesIn(0.5) - 1);
    EXPECT_LT(Quaternion::Angle(arm.GetTransform().LocalRotation(), Quaternion::Euler({0, 0, 45})), 0.5F);

    Vector3 found;
    EXPECT_TRUE(NavMesh::SamplePosition({3, 0, 3}, found, 1));
    // A straight way would have just its two ends; a third point means that the path bends.
    EXPECT_GT(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}).size(), 2U) << "round the wall";

    // The model is only referred to, not placed in the scene, so the test makes its own copy
    // before it looks at the mesh and the animation.
    const Ref<SceneObject> model = SceneObject::Find("Ground")->RequireComponent<packtest::Mask>().objects.at(0);
    ASSERT_TRUE(model);
    const Ref<SceneObject> copy = model->Instantiate();
    EXPECT_EQ(copy->GetComponentsInChildren<SkinnedMeshRenderer>().at(0)->sharedMesh->vertices.size(), 10U);
    EXPECT_TRUE(copy->RequireComponent<Animation>().IsPlaying());
}

// Draws twenty sprites, each in a red of its own with a blue square in one corner, so that a texel
// taken from the wrong place or the wrong sprite shows at once.
TEST_F(PackTest, EverySpriteKeepsItsPixelsAcrossAtlasPages) {
    constexpr int kSprites = 20;  // Sixteen of this size fill a page.
    // The offsets count from the middle, with y upwards. The square of 20 at (-240, 230) thus
    // covers x -250 to -230 and y 220 to 240, exactly the upper left corner of the 500 by 480
    // picture.
    PackAndOpen(R"(
        for index = 1, 20 do
          sprite("s" .. index) { border = { 1, 2, 3, 4 },
            { svg = svg.drawing(500, 480, svg.rect(0, 0, 500, 480, 0, ("#%02x0000"):format(index))) },
            { svg = svg.drawing(20, 20, svg.rect(0, 0, 20, 20, 0, "#0000ff")), x = -240, y = 230 },
          }
        end)");
    for (int index = 1; index <= kSprites; ++index) {
        const auto sprite = Assets::Resource<Sprite>(fmt::format("game/s{}", index));
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->rect.Size(), (Vector2{500, 480}));
        EXPECT_EQ(sprite->border.w, 4);
        // Row 479 is the top one, so this texel lies in the blue corner.
        EXPECT_EQ(TexelOf(*sprite, 0, 479), (Color32{0, 0, 255, 255}));
        // The second is in the margin, where a neighbour must not show.
        for (const int beyond : {0, 2})
            EXPECT_EQ(TexelOf(*sprite, 499 + beyond, -beyond), (Color32{uint8_t(index), 0, 0, 255}));
    }
    // Sixteen sprites on the first page and four on the second make two textures; a texture for
    // each sprite would give twenty.
    EXPECT_EQ(Texture::LiveCount(), 2);
}

// Renders one held note and checks its length to the sample and its pitch by counting waves.
TEST_F(PackTest, MusicHasItsPitchAndTheExactLengthOfItsLoop) {
    // At 120 beats a minute a step of one beat lasts half a second, so the note and its three
    // holds make 2 seconds. The slash at the start of the name puts the clip at the top, without
    // the "game/" that other names get.
    PackAndOpen("music '/tune' { tempo = 120, echo = 0, { 'flute', 'A4 - - -', step = 1 } }");

    const auto samples = Assets::Resource<AudioClip>("tune.mp3")->Decode();
    // MP3 stores whole frames, so a clip that kept the encoder's padding would be longer than this
    // and leave a gap in the loop.
    ASSERT_EQ(Count(samples->interleaved), 2 * samples->frequency);
    int rises = 0;
    // Listens to the second from 0.5 to 1.5, away from the note's start and end. Each wave rises
    // through zero once, so the count is the frequency in hertz: 440 for A4, give or take one cut
    // off at the edges.
    for (int i = samples->frequency / 2; i < samples->frequency * 3 / 2; ++i) {
        rises += samples->interleaved[i - 1] < 0 && samples->interleaved[i] >= 0;
    }
    EXPECT_NEAR(rises, 440, 1);
}

}  // namespace
}  // namespace helvon
