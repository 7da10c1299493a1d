/*
 * Checks how Lua scripts are loaded, called from C++ and given helper functions, and that the
 * printed Lua reference matches the one in the docs. Scripts come either from zipped bundles with
 * an index or, with bundle mode off, from loose files below the data path. In both cases Init and
 * InitStart must run before the game's functions can be called by name. The reference tests need
 * no Lua manager and work on the registry's text alone.
 */
#include <algorithm>

#include "engine/assets/BundleIndex.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Json.h"
#include "script/LuaManual.h"
#include "shell/config/AppConst.h"
#include "shell/util/Util.h"
#include "support/LuaManagerTest.h"
#include "support/Process.h"
#include "tools/pack/ZipWriter.h"

namespace helvon {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class LuaGame : public LuaManagerTest {
protected:
    static void WriteBundle(const std::string& key, const std::string& file, const std::string& source) {
        // A key is the script's folder in lower case joined by underscores: SDK.SDKBase.Base is
        // looked up as Base.lua in the bundle lua_sdk_sdkbase. The index has to name the same file
        // as the zip entry next to it.
        const BundleIndex::Entry entry{file, "TextAsset", ".bytes"};
        const std::string name = "lua/" + key + ".orrin3d";
        const BundleIndex index{BundleIndex::kFormat, name, {entry}};
        WriteFile(Util::DataPath() + name,
                  WriteZip({{BundleIndex::kEntryName, ToJson(index)}, {entry.File(), source}}));
    }
};

TEST_F(LuaGame, StartsFromBundlesAndReadsThemAfreshAfterARestart) {
    WriteBundle("lua", "Main.lua", "function Main() version = require 'SDK.SDKBase.Base' end");
    WriteFile(Util::DataPath() + "lua/lua_logic.orrin3d", "not a bundle");
    WriteFile(Util::DataPath() + "lua/Logic/Game.lua", "-- only for a game without bundles");
    // The second round changes the bundle and starts again in the same process. Reading 2 shows
    // that neither the loaded module nor the old bundle was kept.
    for (const int version : {1, 2}) {
        WriteBundle("lua_sdk_sdkbase", "Base.lua", fmt::format("return {}", version));
        manager->Init();
        manager->InitStart();
        EXPECT_EQ(manager->State().Globals().Get<int>("version"), version);
    }
    // The broken bundle did not hinder the start, since nothing had asked for it. In bundle mode
    // the loose Logic/Game.lua is no fallback, so the load fails and names the bundle.
    EXPECT_THAT(ErrorOf([&] { manager->DoFile("Logic/Game"); }),
                HasSubstr("'Game.lua.bytes' in the bundle 'lua_logic'"));
}

TEST_F(LuaGame, IsCalledByNameUntilItClosesItself) {
    WriteFile(Util::DataPath() + "lua/Main.lua", R"lua(
        local frames = 0
        Game = { Swap = function(a, b) return b, a end, Frames = function() return frames end }
        function Update() frames = frames + 1 end
        function Main()
            StartCoroutine(function()
                WaitForSeconds(1)
                SceneObject.Find("GameManager"):GetComponent("LuaManager"):Close()
                WaitForSeconds(1)
                print "after the end"
            end)
        end
    )lua");
    // Has to be set before Init, so that Main.lua is read as a loose file.
    AppConst::Current().LuaBundleMode = false;
    manager->Init();
    manager->InitStart();
    Step(3);

    EXPECT_EQ(ToJson(Value(Util::CallMethod("Game", "Swap", {true, "x"}))), R"(["x",true])");
    // Update has run once in each of the three steps, which together stay below the second after
    // which the coroutine closes the manager.
    EXPECT_EQ(Util::CallMethod("Game", "Frames").at(0).AsInteger(), 3);
    EXPECT_TRUE(Runs(R"lua(
        same(Util.CallMethod("Game", "Swap", { 1, 2 }), { 2, 1, n = 2 })
        assert(Util.CallMethod("NoGame", "Swap") == nil)
    )lua"));
    EXPECT_EQ(log.Take(LogType::Warning, "Lua function NoGame.Swap does not exist"), 1) << "a warning, to stand out";

    StepSeconds(3);
    // After the close a call by name reports failure instead of running, and the coroutine's
    // second wait does not resume, so its print is missing from the log.
    EXPECT_FALSE(Util::TryCallMethod("Game", "Frames"));
    EXPECT_EQ(log.Take(LogType::Log, "after the end"), 0);
}

TEST_F(LuaGame, HasItsHelpers) {
    // The parent stands at x = 10 and the child at 1. SetParent with false keeps the world
    // position, 1; with true it keeps the local one, 10 + 1 = 11; SetParentZero puts the child on
    // its parent, 10. A nil parent is only logged, but a destroyed child raises an error.
    EXPECT_TRUE(Runs(R"lua(
        assert(LuaHelper.GetType "Helvon.TimerManager" == TimerManager and LuaHelper.GetType "Other.Util" == nil)
        assert(LuaHelper.GetGameManager() == nil)
        LuaHelper.OnJsonCallFunc("英雄", nil)
        LuaHelper.OnCallLuaFunc("a\0b", function(data) heard = data end)
        same(heard, "a\0b")

        local parent = SceneObject.New "Parent"
        parent.transform.position = { 10, 0, 0 }
        local function moved(move, ...)
            local object = SceneObject.New "Child"
            object.transform.position = { 1, 0, 0 }
            move(object, parent, ...)
            return object.transform.position.x
        end
        same({ moved(CSLuaTool.SetParent, false), moved(CSLuaTool.SetParent, true), moved(CSLuaTool.SetParentZero) }, { 1, 11, 10 })
        CSLuaTool.SetParentZero(parent, nil)
        local gone = SceneObject.New "Gone"
        SceneObject.DestroyImmediate(gone)
        fails("CSLuaTool.SetParentZero", CSLuaTool.SetParentZero, gone, parent)
    )lua"));
    // The length counts characters, 2 here, not the 6 bytes of their UTF-8 form. The zero byte in
    // the next text counts too and does not end it.
    EXPECT_EQ(log.Take(LogType::Warning, "OnJsonCallback data:>>英雄 lenght:>>2"), 1);
    EXPECT_EQ(log.Take(LogType::Warning, "OnCallLuaFunc length:>>3"), 1);
    EXPECT_EQ(log.Take(LogType::Error, "子对象或者父对象为空,go:False|parent:True"), 1);
}

TEST(LuaManual, ListsWhatLuaSeesAndNoMore) {
    EXPECT_THAT(
        LuaManual(),
        AllOf(HasSubstr("- `SceneObject.Destroy(SceneNode, [number])`\n"), HasSubstr("- `object:ReadLong()` → int64\n"),
              HasSubstr("- `Time.deltaTime`: number, read only\n"), Not(HasSubstr("## WiredCall"))));
}

// The reference in the docs is what the program prints from its registry, and must say what the program does.
TEST(LuaManual, TheReferenceInTheDocsIsCurrent) {
    Process reference({BuildFolder() + "/helvon", "reference"});
    ASSERT_EQ(reference.Wait(), 0) << reference.Output();
    const std::vector<std::string> printed = Split(reference.Output(), '\n');
    const std::vector<std::string> kept = Split(ReadFile(SourceFolder() + "/docs/lua-reference.md"), '\n');
    // With both ends given, mismatch stops at the end of the shorter list. Both iterators must
    // therefore be at their ends, or lines missing from one side would pass as equal; the message
    // checks each before dereferencing it.
    const auto [here, there] = std::mismatch(printed.begin(), printed.end(), kept.begin(), kept.end());
    EXPECT_TRUE(here == printed.end() && there == kept.end())
        << "docs/lua-reference.md is stale from line " << (here - printed.begin()) + 1
        << "; run: build/helvon reference > docs/lua-reference.md\nprinted: " << (here == printed.end() ? "" : *here)
        << "\nkept:    " << (there == kept.end() ? "" : *there);
}

}  // namespace
}  // namespace helvon
