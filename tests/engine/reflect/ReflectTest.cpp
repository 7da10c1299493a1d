/*
 * Describes a few types to the registry and takes them through JSON, boxed values and calls by
 * name. The REFLECT blocks decide what the tests see: the order of fields in the text, the names
 * of enum members and the methods that can be called. The initial values in TestSave are the ones
 * that missing keys must leave alone.
 */
#include "engine/reflect/Reflect.h"

#include "engine/core/OrderedMap.h"
#include "engine/math/Color.h"
#include "engine/reflect/Json.h"
#include "support/WorldTest.h"

namespace helvon {
namespace {

using testing::HasSubstr;

enum class TestRank { Low = 1, High };

struct TestAccount {
    std::string name;
};

struct TestSave : TestAccount {
    int coins = 5;
    int64_t ticks = 0;
    float volume = 0.1F;
    TestRank rank = TestRank::High;
    std::vector<bool> flags;
    OrderedMap<int, std::string> notes;
    int scratch = 0;

    bool Spend(int price, int& left) const { return (left = coins - price) >= 0; }
    static int Apply(const std::function<int(int)>& function, int number) { return function(number); }
};

// The names are numbered from 1 to match Low = 1.
REFLECT(TestRank) {
    type.values({"Low", "High"}, 1);
}

REFLECT(TestAccount) {
    type.field("name", &TestAccount::name);
}

REFLECT(TestSave, TestAccount) {
    // The tests compare whole text, so these calls must keep the order of the expected JSON, where
    // the inherited name comes first. Transient keeps scratch out of it, and the 20 belongs to the
    // last parameter of Apply.
    type.field("coins", &TestSave::coins)
        .field("ticks", &TestSave::ticks)
        .field("volume", &TestSave::volume)
        .field("rank", &TestSave::rank)
        .field("flags", &TestSave::flags)
        .field("notes", &TestSave::notes)
        .field("scratch", &TestSave::scratch, Transient)
        .method("Spend", &TestSave::Spend, Content)
        .method("Apply", &TestSave::Apply, Content)
        .defaults(20);
}

TEST(Json, WritesCompactlyInDeclaredOrderAndReadsItBack) {
    const std::string text =
        R"({"name":"汉\"\n","coins":5,"ticks":9007199254740993,"volume":0.1,"rank":2,"flags":[true],"notes":{"7":"x"}})";
    TestSave save{{"汉\"\n"}};
    // This is 2^53 + 1, which no double holds exactly, so it survives only if integers are not
    // turned into one on the way.
    save.ticks = 9007199254740993;
    save.flags = {true};
    save.notes[7] = "x";
    EXPECT_EQ(ToJson(save), text);
    EXPECT_EQ(ToJson(FromJson<TestSave>(text)), text);
}

TEST(Json, MissingKeysKeepTheirValuesAndUnknownOnesArePassedOver) {
    const auto save = FromJson<TestSave>(R"({"name":"a","volume":null,"later":[1]})");
    EXPECT_EQ(save.coins, 5);
    EXPECT_EQ(save.volume, 0.1F);
    // The last byte opens a UTF-8 sequence that is never completed, and comes back as the
    // replacement character.
    EXPECT_EQ(FromJson<TestAccount>(ToJson(TestAccount{"cut\xE6"})).name, "cut\uFFFD");
}

TEST(Json, BadTextIsRefusedWithItsCause) {
    for (const auto& [text, cause] : std::initializer_list<std::pair<std::string, const char*>>{
             {"", "not valid JSON"},
             {R"({"coins":1)", "not valid JSON"},
             {"[]", "expected a JSON object"},
             {R"({"coins":"many"})", "coins: expected a number, found a string"},
             {R"({"coins":3000000000})", "coins: 3000000000 is not between"},
             {std::string(100000, '['), "nested deeper"}}) {
        EXPECT_THAT(ErrorOf([&] { FromJson<TestSave>(text); }), HasSubstr(cause));
    }
}

TEST(Registry, CallsCarryOutputsDefaultsAndCallbacks) {
    const Type& type = Registry::Get("TestSave");
    TestSave save;
    // The empty second value is there for left, which comes back as 5 - 2.
    Value arguments[] = {2, {}};
    EXPECT_TRUE(type.FindMethod("Spend", Content, 2)->Invoke(&save, arguments).AsBool());
    EXPECT_EQ(arguments[1].AsInteger(), 3);

    const std::function<int(int)> twice = [](int number) { return 2 * number; };
    // Apply is static and needs no object. The number left out becomes 20, and twice makes it 40.
    EXPECT_EQ(type.FindMethod("Apply", Content, 1)->Call(nullptr, BoxAll(twice)).AsInteger(), 40);
}

TEST(Registry, RecordsAndEnumerationsTakeTheirWrittenForms) {
    // In the short form each digit counts double: f80 means ff8800.
    for (const char* orange : {R"("#ff8800")", R"("#f80f")"}) {
        EXPECT_EQ(Unbox<Color>(ParseJson(orange)), Color::FromBytes(255, 136, 0));
    }
    EXPECT_EQ(Unbox<Color>(ParseJson("[1, 1, 1]")), Color::White());
    EXPECT_EQ(Unbox<TestRank>("Low"), TestRank::Low);
    EXPECT_THAT(ErrorOf([] { Unbox<TestRank>("Middle"); }), HasSubstr("TestRank has no member Middle"));
}

}  // namespace
}  // namespace helvon
