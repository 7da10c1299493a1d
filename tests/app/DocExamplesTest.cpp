#include <regex>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Canvas.h"
#include "resources/ResourceManager.h"
#include "support/AppTest.h"
#include "support/LuaManagerTest.h"
#include "support/Player.h"
#include "support/Process.h"
#include "support/TestContent.h"

namespace helvon {
namespace {

using testing::HasSubstr;

// Every Lua example of the README and of docs/ runs here as it stands, so that a page that shows a wrong form fails.
// The word after "lua" in a block's opening fence says what the block is: none for content, which is packed with the
// kit; "game" for the Lua game, which runs against that content; "drive" for a script of helvon-drive, followed by the
// options that it is run with. A call of CreatePanel in running text is run too. The game's examples open their panels
// and tap every control, so that what a callback does runs as well; an error names the page and its line.
struct Example {
    std::string page;
    std::string place;  // "docs/content.md:212", the line of the opening fence.
    std::string kind;
    std::string options;
    std::string code;
};

std::vector<std::string> Pages() {
    std::vector<std::string> pages{"README.md"};
    for (const std::string& file : ListFiles(SourceFolder() + "/docs")) {
        // The reference is printed from the registry and holds no examples.
        if (file.ends_with(".md") && file.find('/') == std::string::npos && file != "lua-reference.md")
            pages.push_back("docs/" + file);
    }
    return pages;
}

std::vector<Example> Examples() {
    std::vector<Example> examples;
    const std::regex createPanel(R"(`([^`]*CreatePanel\([^`]*)`)");
    for (const std::string& page : Pages()) {
        const std::vector<std::string> lines = Split(ReadFile(SourceFolder() + "/" + page), '\n');
        std::optional<Example> open;
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            if (open) {
                if (line.starts_with("```")) {
                    examples.push_back(std::move(*open));
                    open.reset();
                } else {
                    open->code += line + "\n";
                }
                continue;
            }
            if (line.starts_with("```lua")) {
                std::string words(Trim(line.substr(6)));
                std::string kind = words.substr(0, words.find(' '));
                if (kind == "game" || kind == "drive") {
                    words = std::string(Trim(words.substr(kind.size())));
                } else {
                    kind.clear();
                }
                // Blank lines in front, so that a line of the code has its number on the page.
                open = Example{page, fmt::format("{}:{}", page, i + 1), kind, words, std::string(i + 1, '\n')};
                continue;
            }
            for (std::sregex_iterator call(line.begin(), line.end(), createPanel), end; call != end; ++call)
                examples.push_back({page, fmt::format("{}:{}", page, i + 1), "call", "", (*call)[1].str()});
        }
    }
    return examples;
}

std::vector<Example> OfKind(const std::string& kind) {
    std::vector<Example> chosen;
    for (Example& example : Examples()) {
        if (example.kind == kind) chosen.push_back(std::move(example));
    }
    return chosen;
}

// Content goes where its fence says, such as "nibbet/folder.lua", or else into a file of its own named after its page
// and the line of its fence; the packer's message then gives the line on the page. Each file that an example names is
// there, and a panel that a call opens and no example makes gets a bare template.
struct PackedExamples {
    PackedExamples() {
        content.Write("docs/folder.lua", "return {}");
        // The buttons' own sounds, which a game's content gives.
        content.Write("docs/sound.lua", R"(bundle "sound" sound "ui_btn_icon.mp3" (sounds.click)
            sound "ui_btn_close.mp3" (sounds.whoosh) sound "ui_btn_toggle.mp3" (sounds.pop))");
        std::string all;
        const std::regex named(R"re(file = "([^"]+)")re");
        for (const Example& example : OfKind("")) {
            const std::string path =
                example.options.empty()
                    ? fmt::format("docs/{}.lua", ReplaceAll(ReplaceAll(example.place, "/", "-"), ":", "-"))
                    : std::string(Trim(example.options));
            content.Write(path, example.code);
            for (std::sregex_iterator file(example.code.begin(), example.code.end(), named), end; file != end; ++file)
                WriteNamedFile(ParentFolder(path) + "/" + (*file)[1].str());
            all += example.code;
        }
        const std::regex opened(R"re(CreatePanel\("(\w+)")re");
        for (const Example& example : OfKind("call")) {
            std::smatch name;
            if (!std::regex_search(example.code, name, opened)) continue;
            const std::string panel = name[1].str() + "Panel";
            if (Contains(all, fmt::format("bundle \"ui/{}\"", panel))) continue;
            content.Write("docs/" + panel + ".lua",
                          fmt::format("bundle \"ui/{0}\" template(ui.panel \"{0}\" {{}})", panel));
            all += fmt::format("bundle \"ui/{}\"", panel);
            bare.push_back(panel);
        }
        content.Pack();
    }

    // A small file of the kind that its name says.
    void WriteNamedFile(const std::string& path) const {
        if (path.ends_with(".svg")) {
            content.Write(
                path,
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><circle cx="10" cy="10" r="9"/></svg>)");
        } else if (path.ends_with(".png")) {
            content.Write(path, Bitmap(8, 8, {80, 160, 60, 255}).EncodePng());
        } else if (path.ends_with(".gltf")) {
            content.Write(path, ReadFile("/usr/share/assimp/models/glTF2/simple_skin/simple_skin.gltf"));
        } else {
            content.Write(path, "words\n");
        }
    }

    TestContent content;
    std::vector<std::string> bare;  // The panels that have no module in the docs.
};

class DocExamples : protected PackedExamples, public LuaManagerTest {
protected:
    DocExamples() {
        Settings::Install({.home = home.Path(), .packagedContent = content.Packaged()});
        root->SetTag("GuiCamera");
        root->AddComponent<Canvas>();
        root->AddComponent<EventSystem>();
        for (const char* child : {"Panel", "PopPanel", "BG"}) SceneObject::Create(child, &root->GetTransform());
        bool isReady = false;
        AppFacade::Instance().GetManager<ResourceManager>(ManagerName::Resource)->Initialize("StreamingAssets", [&] {
            isReady = true;
        });
        EXPECT_TRUE(StepUntil([&] { return isReady; }));
        // What the running text leaves to the reader.
        EXPECT_TRUE(Runs(R"lua(
            opened = {}
            flag, kind = 0, 1
            function callback(panel) opened[#opened + 1] = panel.name end
            ready = callback
        )lua"));
        for (const std::string& panel : bare) EXPECT_TRUE(Runs(panel + " = { Awake = function() end }"));
    }

    // Runs the example, and then opens each panel whose module it made, as the docs say a game does.
    void RunGame(const Example& example) {
        SCOPED_TRACE(example.place);
        ASSERT_TRUE(Runs("before = {} for name in pairs(_G) do before[name] = true end"));
        try {
            manager->State().DoString(example.code, "@" + example.page);
        } catch (const std::exception& error) {
            FAIL() << error.what();
        }
        ASSERT_TRUE(Runs(R"lua(
            woken, modules = {}, 0
            for name, module in pairs(_G) do
                if not before[name] and type(module) == "table" and type(module.Awake) == "function" then
                    local awake = module.Awake
                    module.Awake = function(panel) awake(panel) woken[#woken + 1] = panel.name end
                    modules = modules + 1
                    LuaHelper.GetPanelManager():CreatePanel(name:gsub("Panel$", ""), 0, 2, callback)
                end
            end
        )lua"));
        Opens("#woken >= modules and #opened >= modules");
        TapEveryControl();
    }

    // As a player would, so that what the example binds runs too; the close buttons last, as they end a panel.
    void TapEveryControl() {
        std::vector<Ref<SceneObject>> controls;
        std::vector<Ref<SceneObject>> closers;
        for (const Ref<Selectable> control : root->GetComponentsInChildren<Selectable>())
            (control->GetObject().Name() == "Close" ? closers : controls).push_back(&control->GetObject());
        controls.insert(controls.end(), closers.begin(), closers.end());
        for (const Ref<SceneObject>& control : controls) {
            if (control && Player::IsVisible(*control)) Player::Tap(Player::PointOf(*control));
        }
    }

    // Steps until the Lua condition holds, and forgets the panels that opened.
    void Opens(const std::string& condition) {
        EXPECT_TRUE(StepUntil([&] { return manager->State().DoString("return " + condition).front().AsBool(); }))
            << condition;
        ASSERT_TRUE(Runs("opened = {}"));
    }

    void ExpectAQuietLog(const std::string& place) {
        // A module may leave OnDestroy out, and the log says so.
        log.Take(LogType::Warning, "OnDestroy does not exist");
        for (const LogType type : {LogType::Error, LogType::Warning}) {
            for (const std::string& message : log.Messages(type)) ADD_FAILURE() << place << " logged: " << message;
            log.Take(type);
        }
    }

    Ref<SceneObject> root = SceneObject::Create("GuiCamera");
};

TEST_F(DocExamples, ContentPacksAndTheGameRunsAsWritten) {
    const std::vector<Example> games = OfKind("game");
    EXPECT_GE(games.size(), 2U);
    EXPECT_GE(OfKind("").size(), 2U);
    for (const Example& example : games) {
        RunGame(example);
        ExpectAQuietLog(example.place);
    }
    const std::vector<Example> calls = OfKind("call");
    EXPECT_GE(calls.size(), 3U);
    for (const Example& call : calls) {
        SCOPED_TRACE(call.place);
        EXPECT_TRUE(Runs(call.code));
        Opens("#opened >= 1");
        ExpectAQuietLog(call.place);
    }
}

TEST(DocDriveExamples, PlayAsWritten) {
    const std::vector<Example> drives = OfKind("drive");
    EXPECT_GE(drives.size(), 1U);
    for (const Example& example : drives) {
        const TemporaryFolder folder;
        WriteFile(folder / "example.lua", example.code);
        std::vector<std::string> command{"env", "-C", folder.Path(), BuildFolder() + "/helvon-drive", "example.lua"};
        for (const std::string& option : Split(example.options, ' ')) {
            if (!option.empty()) command.push_back(option);
        }
        Process drive(command);
        EXPECT_EQ(drive.Wait(), EXIT_SUCCESS) << example.place << "\n" << drive.Output();
        EXPECT_THAT(drive.Output(), testing::Not(HasSubstr("[exception]"))) << example.place;
    }
}

}  // namespace
}  // namespace helvon
