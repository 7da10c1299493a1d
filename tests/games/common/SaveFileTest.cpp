/*
 * Saves small records per account and reads them back, then looks at the folder itself to see
 * which files were left. It covers account names that are unfit as folder names, old and damaged
 * files, and saves that fail. The last test needs no files: it checks how RecordSaver holds saves
 * back during a change.
 */
#include "games/common/SaveFile.h"

#include "engine/core/Files.h"
#include "engine/reflect/Reflect.h"
#include "games/common/RecordSaver.h"
#include "support/AppTest.h"
#include "support/WorldTest.h"

namespace helvon {
namespace {

using testing::ElementsAre;

struct SavedPurse {
    int gold = 0;
    int gems = 0;
};

REFLECT(SavedPurse) {
    type.field("gold", &SavedPurse::gold).field("gems", &SavedPurse::gems);
}

class SaveFileTest : public WorldTest {
protected:
    SaveFileTest() { Settings::Install(TestSettings(home.Path())); }

    TemporaryFolder home;
    SaveFile file{"Purses"};
};

TEST_F(SaveFileTest, EveryAccountStaysInAFolderOfItsOwn) {
    for (const char* account : {"", "ann.b@example", "..", "../../x", "a\\b"}) file.Save(account, SavedPurse{1, 2});
    // Five accounts give four files, as the empty one is not saved. Separators and names that
    // begin with two dots are escaped, so no account leads out of the folder, while the dot in
    // ann.b stays.
    EXPECT_THAT(ListFiles(home / "helvon/Purses"),
                ElementsAre("%2E%2E%2F%2E%2E%2Fx/ACCOUNT.data", "%2E%2E/ACCOUNT.data", "a%5Cb/ACCOUNT.data",
                            "ann.b@example/ACCOUNT.data"));
    EXPECT_EQ(file.Load("..", SavedPurse{})->gems, 2);
}

TEST_F(SaveFileTest, AnOlderSaveIsFilledUpAndADamagedOneIsKeptBeside) {
    WriteFile(file.Path("a"), R"({"gold":3})");
    // The file gives gold 3; gems is missing there and comes from the defaults passed in, 9.
    EXPECT_EQ(ToJson(*file.Load("a", SavedPurse{9, 9})), R"({"gold":3,"gems":9})");

    for (const char* damaged : {R"({"gold":)", ""}) {
        WriteFile(file.Path("a"), damaged);
        EXPECT_FALSE(file.Load("a", SavedPurse{}));
        file.Save("a", SavedPurse{});
    }
    // Two rounds of damage leave two copies, the second numbered, so the earlier one is not
    // overwritten.
    EXPECT_THAT(ListFiles(file.Folder("a")),
                ElementsAre("ACCOUNT.data", "ACCOUNT.data.damaged", "ACCOUNT.data.damaged2"));
    EXPECT_EQ(ReadFile(file.Path("a") + ".damaged"), R"({"gold":)");
    EXPECT_EQ(log.Take(LogType::Error, "cannot be read"), 2);
}

TEST_F(SaveFileTest, AFailedSaveIsLoggedAndLeavesTheOldRecord) {
    file.Save("a", SavedPurse{1});
    // A folder now takes the name of the file that a save writes first, so writing fails before
    // the old record is touched.
    MakeFolders(file.Path("a") + ".writing");
    file.Save("a", SavedPurse{2});
    EXPECT_EQ(file.Load("a", SavedPurse{})->gold, 1);
    EXPECT_EQ(log.Take(LogType::Error, "could not be saved"), 1);
}

TEST(RecordSaver, AChangeIsSavedWholeOrNotAtAll) {
    int gold = 0;
    std::vector<int> saved;
    RecordSaver saver([&] { saved.push_back(gold); });
    const auto buy = [&](bool fails) {
        const RecordSaver::WholeChange change(saver);
        gold -= 10;
        saver.Save();
        if (fails) throw Error("no such goods");
        gold += 1;
    };
    buy(false);
    EXPECT_EQ(ErrorOf([&] { buy(true); }), "no such goods");
    // The first purchase saves once at its end, 0 - 10 + 1 = -9, and not the -10 at the call to
    // Save. The second throws, so its pending save is dropped.
    EXPECT_THAT(saved, ElementsAre(-9));
}

}  // namespace
}  // namespace helvon
