/*
 * Checks the helper functions and the application constants, mostly from Lua, as scripts see them.
 * The clock and the file scrambling are called from C++ directly.
 */
#include "shell/util/Util.h"

#include <cmath>

#include "engine/core/Files.h"
#include "support/ShellTest.h"

namespace helvon {
namespace {

using ShellUtil = ShellTest;

// Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Whole bounds leave out the
// upper one, which makes 3 the one result for 3 and 4, while fractions may reach both bounds. 2 ^
// 40 must fail because it does not fit in 32 bits. The layer is set on the parent and read from a
// child, which shows that it spreads downwards.
TEST_F(ShellUtil, ServesLua) {
    EXPECT_TRUE(LuaPasses(R"(
        assert(Helvon.Util == Util and Util.DataPath:match("/helvon/$") and Util.GetRelativePath(true) == Util.DataPath)
        assert(Util.md5("") == "d41d8cd98f00b204e9800998ecf8427e")
        fails("md5file() fail, error:", Util.ZuMD5File, Util.DataPath .. "missing")
        assert(Util.Int(2.5) == 2 and Util.Int(3.5) == 4 and Util.Int(" 12 ") == 12 and Util.Float(0.126) > 0.129)
        fails("whole number", Util.Int, "1.5")
        fails("", Util.Int, 2 ^ 40)
        assert(Util.Uid("a_b_c") == "c" and Util.Uid("abc") == "abc")
        assert(table.concat(Util.StringArrayTrim({"a", "b", "a"})) == "ab")
        assert(Util.Random(3, 4) == 3)
        local fraction = Util.Random(0.25, 0.75)
        assert(fraction >= 0.25 and fraction <= 0.75)

        local top, a, b = SceneObject.New("top"), SceneObject.New("a"), SceneObject.New("b")
        a.transform:SetParent(top.transform)
        b.transform:SetParent(top.transform)
        assert(Util.Child(top, "a") == a and Util.Peer(a.transform, "b") == b and Util.Child(top, "c") == nil)
        Util.SetObjLayer(top.transform, "UI")
        assert(b.layer == 5)
    )"));
}

TEST_F(ShellUtil, TellsTheTimeInMillisecondsWithAndWithoutTheirFraction) {
    Step();  // A frame takes a fraction of a millisecond on top of its whole ones.
    const double exact = Util::GetTimeEx();
    EXPECT_NE(exact, std::floor(exact));
    EXPECT_EQ(Util::GetTime(), static_cast<int64_t>(std::floor(exact)));
}

// The addresses are worked out when they are read: setting IsWhiteIP on the configuration already
// in place changes WebUrl at once. A saved language that is no number counts as -1, and Language
// then is 1.
TEST_F(ShellUtil, TheConstantsFollowTheConfiguration) {
    EXPECT_TRUE(LuaPasses(R"(
        assert(AppConst.ExtName == ".orrin3d" and AppConst.CenterUrl == "http://127.0.0.1:8055/")
        assert(AppConst.WebUrl == "" and not AppConst.UpdateMode)
        AppConst.mPackageConfig = { UpdateURL = "usual", WhiteUpdateURL = "white", ClientIP = " 10.0.0.1\n" }
        assert(AppConst.WebUrl == "usual" and AppConst.ClientIP == "10.0.0.1")
        AppConst.mPackageConfig.IsWhiteIP = true
        assert(AppConst.WebUrl == "white" and AppConst.AlternateWebUrl == "white")

        Util.SaveStrInLocal("ChooseLanguage", "abc")
        AppConst.InitLanguage()
        assert(AppConst.GetChooseLanguage() == -1 and AppConst.Language == 1)
    )"));
}

TEST_F(ShellUtil, ScramblesAFileAndRefusesAnEmptyKey) {
    WriteFile(Home("file"), "abc");
    EXPECT_THROW(Util::XOREncryption(Home("file"), ""), Error);
    // The key repeats along the file. 'a' (0x61) with 0x20 gives 'A', 'b' (0x62) with 0x01 gives
    // 'c', and 'c' meets 0x20 again and gives 'C'.
    Util::XOREncryption(Home("file"), " \x01");
    EXPECT_EQ(ReadFile(Home("file")), "AcC");
}

}  // namespace
}  // namespace helvon
