/*
 * Checks the two lists of files that the updater works with. The server's list is plain text with
 * name, digest and size on a line, and bad lines are dropped one at a time. The local list keeps
 * each record in a slot of fixed size behind a header, so that one record can be rewritten in
 * place and damage to one slot spares its neighbours. Most tests write exact bytes, open a
 * ZuFilesInfo on them, and compare records, logged errors and the bytes left on disk. The texts
 * for sizes and speeds are checked at the end.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "support/LogCapture.h"
#include "support/Paths.h"
#include "updater/download/SizeText.h"
#include "updater/manifest/ZuFilesInfo.h"

namespace helvon {
namespace {

const std::string kHeader = "Headers\nVersion:1\nLineMaxSize:150\n\r\n";

std::string Slot(std::string text, size_t size = 150) {
    // The record is filled up with zero bytes to the size of a slot. A last record stands in the
    // file without such filling.
    text.resize(size);
    return text;
}

class LocalManifestTest : public testing::Test {
protected:
    LogCapture log;
    TemporaryFolder folder;
    std::string path = folder / "files.txt";
};

TEST(ServerManifest, KeepsOnlyGoodLinesThatStayInsideTheFolder) {
    LogCapture log;
    // Spaces and a fourth field are ignored, and a size of 0 is accepted. The second b/x is
    // dropped without an error, so the first keeps its digest 11. One line has too few fields.
    // Twelve more are refused: two bad sizes, two paths that lead outside, and eight reserved or
    // crooked names. The name files.txt.bak is reserved only at the top, so a/files.txt.bak stays.
    const ServerManifest manifest = ResourceData::GetResourceDataByFile(
        "b/x | 11 | 5 "
        "|extra\r\n\r\nshort|22\nsize|33|many\nneg|33|-1\n/etc/passwd|44|1\na/../../up|55|1\nb/x|66|6\na|77|0\n"
        // Names of no file of their own: a folder, another name's file, a part file, the local manifest or its backup.
        ".|1|1\nb/|2|2\nb//x|3|3\nb/./x|4|4\n.download/a|5|5\n.download|6|6\nfiles.txt|7|7\nfiles.txt.bak|8|8\n"
        "a/files.txt.bak|9|9");
    EXPECT_THAT(manifest.Keys(), testing::ElementsAre("b/x", "a", "a/files.txt.bak"));
    EXPECT_EQ(manifest.At("b/x").Parse2String(), "b/x|11|5");
    EXPECT_EQ(log.Take(LogType::Error, "GetFromString 失败："), 1);
    EXPECT_EQ(log.Take(LogType::Error, "GetFromString 异常："), 12);
}

TEST_F(LocalManifestTest, WritesEachRecordIntoItsOwnSlot) {
    std::vector<int> points;
    ZuFilesInfo manifest(path, [&](int point) { points.push_back(point); });
    EXPECT_EQ(ReadFile(path), kHeader);
    EXPECT_EQ(points, std::vector{1008});

    manifest.SetLocalData({"a/b.txt", "aa", 12345});
    manifest.SetLocalData({"界面.png", "bb", 2});
    manifest.SetLocalData({"a/b.txt", "cc", 1});
    manifest.SetLocalData({std::string(150, 'n'), "dd", 1});
    manifest.Save();
    // A new record overwrites just the bytes it needs. The first one ended in 12345|1|0& and the
    // shorter one in 1|1|0&, so four old bytes, 1|0&, stay behind it. Reading therefore has to
    // stop at the first & of a slot.
    EXPECT_EQ(ReadFile(path), kHeader + Slot("a/b.txt|cc|1|1|0&1|0&") + "界面.png|bb|2|1|1&");
    EXPECT_EQ(log.Take(LogType::Error, "超出每行最大范围 150"), 1);
    // The record with the long name does not fit a slot and is not written, yet this object knows
    // the file until it is closed.
    EXPECT_TRUE(manifest.IsOutside(std::string(150, 'n')));

    EXPECT_TRUE(manifest.MayHaveLostRecords());
    const ZuFilesInfo again(path);
    EXPECT_FALSE(again.MayHaveLostRecords());
    EXPECT_EQ(again.GetLocalData("a/b.txt")->MD5, "cc");
    EXPECT_TRUE(again.IsOutside("界面.png"));
}

TEST_F(LocalManifestTest, ConvertsOtherForms) {
    WriteFile(folder / "here", "x");
    // The field before the slot number tells where a file lies: here exists in the folder and gets
    // 1, packaged does not and gets 0.
    const std::string converted = kHeader + Slot("here|aa|1|1|0&") + "packaged|bb|2|0|1&";
    for (const std::string& form :
         {std::string("here|aa|1\r\npackaged|bb|2\r\n"),
          "Headers\nLineMaxSize:200\n\r\n" + Slot("here|aa|1|1|0&", 200) + "packaged|bb|2|0|1&"}) {
        // The backup of an interrupted rewrite wins.
        WriteFile(path, "half written");
        WriteFile(path + ".bak", form);
        const ZuFilesInfo manifest(path);
        EXPECT_EQ(ReadFile(path), converted);
        EXPECT_FALSE(FileExists(path + ".bak"));
    }
}

TEST_F(LocalManifestTest, DamagedSlotsHarmNoOthers) {
    WriteFile(path, kHeader + Slot("a|11|1|1|99&") + Slot("no end") + Slot("a|22|1|1|2&") + Slot("../x|33|1|1|3&") +
                        "b|44|1|1|4&");
    ZuFilesInfo manifest(path);
    EXPECT_EQ(log.Take(LogType::Error, "文件可能损坏：no end"), 1);
    EXPECT_EQ(log.Take(LogType::Error, "文件名重复:a"), 1);
    // The first of two records for a name wins, and its slot number comes from where it stands, 0,
    // not from the 99 written in it.
    EXPECT_EQ(manifest.GetLocalData("a")->Parse2String(), "a|11|1|1|0");
    EXPECT_EQ(manifest.GetLocalData("../x"), nullptr);
    EXPECT_TRUE(manifest.MayHaveLostRecords());
    manifest.SetLocalData({"new", "55", 1});
    // Five slots are taken, damaged ones included, so the new record goes behind them and
    // overwrites none.
    EXPECT_EQ(manifest.GetLocalData("new")->LineIndex, 5);

    // Once the comparison has brought every file, only the records of files that are there stay, one to a slot.
    WriteFile(folder / "b", "4");
    WriteFile(folder / "new", "5");
    // There is no file a in the folder, so its record goes, and the two that remain move up to the
    // slots 0 and 1.
    manifest.Repair();
    EXPECT_EQ(ReadFile(path), kHeader + Slot("b|44|1|1|0&") + "new|55|1|1|1&");
    EXPECT_FALSE(ZuFilesInfo(path).MayHaveLostRecords());
}

TEST_F(LocalManifestTest, FindsFilesThatAreGoneCutOrInvalidated) {
    WriteFile(folder / "a", "123");
    WriteFile(path, "a|11|3\npackaged|22|9");
    // The file has the 3 bytes that its record names. The packaged file is not in the folder and
    // does not count as missing.
    EXPECT_FALSE(ZuFilesInfo(path).HandleBadFiles());
    WriteFile(folder / "a", "12");
    EXPECT_TRUE(ZuFilesInfo(path).HandleBadFiles());
    WriteFile(folder / "a", "456");
    // The size is right again at 3 bytes, so only the mark that Invalidate leaves on disk can make
    // the next object report the file.
    ZuFilesInfo(path).Invalidate("a");
    EXPECT_TRUE(ZuFilesInfo(path).HandleBadFiles());
}

TEST(FileSizeText, CutsToTwoDecimals) {
    // Digits are cut off, not rounded: 500 / 1024 = 0.488 gives 0.48. Megabytes begin at a
    // hundredth of one, 10485.76 bytes, which is why 10485 and 10486 differ in their unit.
    for (auto [bytes, text] : {std::pair{500, "0.48KB"}, {10485, "10.23KB"}, {10486, "0.01MB"}, {1572864, "1.50MB"}})
        EXPECT_EQ(GetFileSize(bytes), text);
    for (auto [bytes, text] : {std::pair{512, "(512.0 B/S)"}, {2048, "(2.0 KB/S)"}, {1048576, "(1.0 MB/S)"}})
        EXPECT_EQ(GetDownLoadSpeed(bytes), text);
}

}  // namespace
}  // namespace helvon
