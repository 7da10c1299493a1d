/*
 * Checks the basic helpers for files, strings, ordered maps, events, clocks and random numbers,
 * mostly at their edges. The tests share no state with each other, except that the random one
 * reseeds the global generator.
 */
#include "engine/core/Digest.h"
#include "engine/core/Event.h"
#include "engine/core/Files.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "support/Paths.h"
#include "support/WorldTest.h"

namespace helvon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Files, NamesFromOutsideStayInTheirFolder) {
    EXPECT_EQ(PathInside("/data", "ui/a..b"), "/data/ui/a..b");
    // The explicit length keeps the zero byte and what follows it in the name.
    for (const std::string& name : {std::string(), std::string("a\0b", 3), std::string("/etc/passwd"),
                                    std::string(".."), std::string("a/../../b"), std::string("..\\b")}) {
        EXPECT_EQ(PathInside("/data/", name), std::nullopt) << name;
    }
}

TEST(Files, AFailedReplacementKeepsTheOldBytes) {
    const TemporaryFolder folder;
    const std::string path = folder / "new/save";
    // Also creates the missing folder "new", and leaves no working file beside the result.
    ReplaceFile(path, "abc");
    EXPECT_THAT(ListFiles(folder.Path()), ElementsAre("new/save"));

    // A folder in the place of the working file makes the replacement fail before the old file is
    // touched. The digest below is that of "abc".
    MakeFolders(path + ".writing");
    EXPECT_THAT(ErrorOf([&] { ReplaceFile(path, "other"); }), HasSubstr(path));
    EXPECT_EQ(Md5::OfFile(path), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Strings, CharactersAreCountedInUtf16AndNeverSplit) {
    const std::string text = "a汉😀z";
    // The emoji takes two UTF-16 units and the others one each: 1 + 1 + 2 + 1. A prefix of 3 would
    // cut the emoji in half, so it is dropped whole.
    EXPECT_EQ(Utf16Length(text), 5);
    EXPECT_EQ(Utf16Prefix(text, 3), "a汉");
    EXPECT_EQ(Utf16Prefix(text, 4), "a汉😀");
    EXPECT_EQ(ToUtf8(ToUtf16(text)), text);
    // Each byte that belongs to no valid character becomes one replacement character, for an
    // overlong form as for a sequence cut short.
    EXPECT_EQ(ToUtf16("\xC0\xAF|\xE6\xB1"), u"\uFFFD\uFFFD|\uFFFD\uFFFD");
    EXPECT_EQ(UrlEncode("a b&汉"), "a%20b%26%E6%B1%89");
}

TEST(Strings, OnlyWholeNumbersParse) {
    EXPECT_EQ(ParseInt(" +12\r"), 12);
    EXPECT_EQ(ParseFloat("-1.5e1"), -15.0F);
    // The last one is one more than the largest 32-bit int.
    for (const char* bad : {"", "1x", "1.0", "+-1", "2147483648"}) EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
    EXPECT_EQ(ParseFloat("nan"), std::nullopt);
}

TEST(OrderedMap, KeepsTheOrderOfInsertion) {
    OrderedMap<int, int> map{{3, 0}, {1, 0}, {2, 0}};
    // An erased key that returns goes to the end, while Set on a present key keeps its place: 3,
    // 2, 1. The copy must survive the clearing of the original.
    map.Erase(1);
    map[1] = 5;
    map.Set(3, 9);
    const auto copy = map;
    map.Clear();
    EXPECT_THAT(copy.Keys(), ElementsAre(3, 2, 1));
    EXPECT_EQ(copy.At(3), 9);
}

TEST(Event, AListenerMayCancelAnotherOrDestroyTheEvent) {
    auto event = std::make_unique<Event<int>>();
    int sum = 0;
    Subscription second;
    // The first listener runs while the event is being raised. The cancelled second must not run,
    // or the sum would gain 100; the third still gets its 3 although the event is already gone.
    const Subscription first = event->Subscribe([&](int) {
        second.Cancel();
        event.reset();
    });
    second = event->Subscribe([&](int) { sum += 100; });
    const Subscription third = event->Subscribe([&](int value) { sum += value; });
    event->Raise(3);
    EXPECT_EQ(sum, 3);
}

TEST(Clock, ASteppedWallClockMovesWithFramesInItsZone) {
    Clock clock(Clock::Mode::Stepped);
    clock.SetUnixMilliseconds(1709222399000);  // 2024-02-29 15:59:59 UTC
    clock.SetZoneOffset(8 * 3600);
    // In a zone eight hours ahead it is 23:59:59, so a frame of two seconds crosses midnight, here
    // from a leap day into the next month.
    clock.BeginFrame(2);
    const DateTime local = clock.LocalTime(clock.UnixMilliseconds());
    EXPECT_EQ(local.Format(), "2024-03-01 00:00:01");
    EXPECT_EQ(local.DayOfWeek(), 5);
    EXPECT_FALSE((DateTime{2023, 2, 29}.IsValid()));
}

TEST(Random, ASeedRepeatsItsDrawsAndTheUpperBoundIsLeftOut) {
    const auto draw = [] {
        // Seeds anew on every call, so two calls must give the same hundred draws. The range from
        // -1 to 2 yields -1, 0 and 1.
        Random::Seed(5);
        std::vector<int> draws(100);
        for (int& number : draws) number = Random::Range(-1, 2);
        return draws;
    };
    EXPECT_EQ(draw(), draw());
    EXPECT_THAT(draw(), testing::AllOf(testing::IsSupersetOf({-1, 0, 1}), testing::Each(testing::AnyOf(-1, 0, 1))));
}

}  // namespace
}  // namespace helvon
