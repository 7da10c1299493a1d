#include "engine/core/Files.h"
#include "support/LuaManagerTest.h"

namespace helvon {
namespace {

// The sample game's own scripts, which a new panel leans on.
class SampleScripts : public LuaManagerTest {};

// A panel that closes itself, as a module's own close button may, is forgotten: it opens again, and the back key, which
// asks UIManager.Get, passes over it, where both used to fail on the destroyed panel for good.
TEST_F(SampleScripts, APanelDestroyedByItselfIsForgottenAndOpensAgain) {
    ASSERT_TRUE(Runs(ReadFile(SourceFolder() + "/content/sample/lua/Logic/UIManager.lua")));
    ASSERT_TRUE(Runs(R"lua(
        made = 0
        panelMgr = { CreatePanel = function(self, name, flag, kind, ready)
            made = made + 1
            ready(SceneObject.New(name .. "Panel"))
        end }
        UIManager.Open("Notes", UIManager.POPUP)
        UIManager.Open("Chat", UIManager.POPUP)
        SceneObject.Destroy(UIManager.Get("Notes"))
    )lua"));
    Step();
    EXPECT_TRUE(Runs(R"lua(
        assert(UIManager.Get("Notes") == nil)
        UIManager.Close("Notes")
        assert(UIManager.Get("Chat") ~= nil)
        UIManager.Open("Notes", UIManager.POPUP)
        assert(made == 3 and not IsDestroyed(UIManager.Get("Notes")))
    )lua"));
}

// A key that Texts does not hold names itself and the caller's line, not a line of Texts.lua.
TEST_F(SampleScripts, AWrongTextKeyNamesTheCaller) {
    ASSERT_TRUE(Runs(ReadFile(SourceFolder() + "/content/sample/lua/Common/Texts.lua")));
    EXPECT_TRUE(Runs(R"lua(
        assert(Texts.Get("title") == "The camp")
        local ok, message = pcall(loadstring("\nlocal text = Texts.Get('note_title') return text", "@View/NotesPanel.lua"))
        assert(not ok and message:find('^View/NotesPanel.lua:2: there is no text "note_title"'), message)
    )lua"));
}

}  // namespace
}  // namespace helvon
