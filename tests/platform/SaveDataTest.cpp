/*
 * Checks that named values survive a save and a reopening with their kind and order, and that a
 * file which cannot be read is set aside. Opening never fails on a damaged file: it starts as if
 * none existed and logs an error.
 */
#include "platform/SaveData.h"

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "support/AppTest.h"
#include "support/WorldTest.h"

namespace helvon {
namespace {

class SaveDataTest : public WorldTest {
protected:
    SaveDataTest() { Settings::Install(TestSettings(home.Path())); }

    TemporaryFolder home;
};

TEST_F(SaveDataTest, KeepsTaggedValuesOfAFileInTheirOrder) {
    SaveDataFile file = SaveDataFile::Open("a.txt");
    EXPECT_FALSE(file.Existed());
    file.Set("count", 3);
    file.Set("name", std::string("ann"));
    file.Set("at", Placement{.position = {1, 2, 0}});
    // Setting a name again replaces its value but keeps its place, so "count" still comes before
    // "name" in the file.
    file.Set("count", 4);
    file.Save();

    const SaveDataFile again = SaveDataFile::Open("a.txt");
    EXPECT_TRUE(again.Existed());
    EXPECT_EQ(again.GetInt("count"), 4);
    EXPECT_EQ(again.GetString("name"), "ann");
    EXPECT_EQ(again.GetPlacement("at")->position, (Vector3{1, 2, 0}));
    EXPECT_EQ(again.GetInt("name", -1), -1);  // Another kind of value.
    EXPECT_EQ(again.GetString("missing", "x"), "x");
    const std::string text = ReadFile(home / "savedata/a.txt");
    EXPECT_LT(text.find("count"), text.find("name"));
    // The quotes keep the short name from matching inside a longer word.
    EXPECT_LT(text.find("name"), text.find("\"at\""));
}

TEST_F(SaveDataTest, KeepsADamagedFileBesideAndRefusesNamesOutsideItsFolder) {
    WriteFile(home / "savedata/b.txt", "{\"count\":");
    EXPECT_FALSE(SaveDataFile::Open("b.txt").Existed());
    EXPECT_EQ(ReadFile(home / "savedata/b.txt.damaged"), "{\"count\":");
    // The damaged file is moved, not copied, so its old name is free for the next save.
    EXPECT_FALSE(FileExists(home / "savedata/b.txt"));
    EXPECT_THROW(SaveDataFile::Open("../b.txt"), std::invalid_argument);

    // Numbers that do not fit their kind make a damaged file too, rather than values that nobody wrote.
    for (const char* number : {R"({"int":2e40})", R"({"int":1.5})", R"({"int":4294967296})",
                               R"({"placement":[1e39,0,0,0,0,0,1,1,1,1]})", R"({"placement":[0,0,0]})"}) {
        SCOPED_TRACE(number);
        WriteFile(home / "savedata/c.txt", fmt::format(R"({{"a":{}}})", number));
        // 4294967296 is 2 to the 32nd, which would be cut to 0 in 32 bits, and 1e39 is beyond the
        // largest float.
        EXPECT_FALSE(SaveDataFile::Open("c.txt").Existed());
        EXPECT_TRUE(FileExists(home / "savedata/c.txt.damaged"));
    }
    // Each damaged file is kept beside the earlier ones, which stay as they were.
    EXPECT_EQ(ReadFile(home / "savedata/c.txt.damaged"), R"({"a":{"int":2e40}})");
    // The first copy has no number, so the fifth damaged file ends in 5.
    EXPECT_EQ(ReadFile(home / "savedata/c.txt.damaged5"), R"({"a":{"placement":[0,0,0]}})");
    // One error for b.txt and five for c.txt.
    EXPECT_EQ(log.Take(LogType::Error, "cannot be read"), 6);
}

}  // namespace
}  // namespace helvon
