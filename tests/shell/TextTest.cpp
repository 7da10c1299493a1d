/*
 * Covers the path of a text from its file to a label: the language list, the parsing and
 * formatting of entries, the choice between packaged and downloaded files, and labels that follow
 * the language. It also covers masking forbidden words and limiting the width of input.
 * Translations are kept per language number in tables shared by the whole program, so a test loads
 * what it needs before it asks for a text. Lua can take over the texts and the measuring, and the
 * tests check what happens when its function fails.
 */
#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Text.h"
#include "shell/boot/TranslationFiles.h"
#include "shell/config/AppConst.h"
#include "shell/text/ZuLanguageSetting.h"
#include "shell/text/ZuShieldedWordManager.h"
#include "shell/text/ZuStringLimit.h"
#include "shell/text/ZuTranslator.h"
#include "shell/text/ZuTranslatorBehaviour.h"
#include "support/ShellTest.h"

namespace helvon {
namespace {

using ShellText = ShellTest;

TEST_F(ShellText, TheLanguageListPassesOverWhatMakesNoSense) {
    // The list consists of number, code and name. Blanks, line breaks and empty fields are passed
    // over, a group whose number cannot be read is dropped, and so is the incomplete group at the
    // end.
    for (const char* text :
         {"1|cn|中文|2|en|English", " 1|cn|中文||\n2|en|English\n", "x|de|Deutsch|1|cn|中文|2|en|English|3"}) {
        EXPECT_THAT(ZuTranslator::LoadLanguageAddre(text).Keys(), testing::ElementsAre("cn", "en")) << text;
        EXPECT_EQ(ZuTranslator::GetLanguageByAddre(" en "), 2);
        // An unknown code falls back to language 1.
        EXPECT_EQ(ZuTranslator::GetLanguageByAddre("fr"), 1);
    }
}

TEST_F(ShellText, EntriesAreFormattedSizedAndUnescaped) {
    for (const auto& [line, text] : {std::pair{"12|Hello|World|0", "Hello|World"},
                                     {" 12 |Hello| 24\r", "<size=24>Hello</size>"},
                                     {"12|{1} of {0}, {{0}} {2}|0", "ten of 3, {0} {2}"},
                                     {R"(12|a\nb\\n\.\q\x41\u4e2d\ud83d\ude00\u12|0)", "a\nb\\n.\\qA中😀\\u12"}}) {
        ZuTranslator::LoadTranslates(1, line);
        EXPECT_EQ(Translate(12, 3, "ten"), text);
    }
}

TEST_F(ShellText, BadLinesAreSkippedButARepeatedIdRefusesTheFile) {
    EXPECT_EQ(Translate(1), "无此ID:1");
    ZuTranslator::LoadTranslates(1, "1|one|0\n\n2|two\nx|three|0\n4|four|\n5|five|0");
    for (const char* complaint :
         {"翻译文本格式错误:2|two", "翻译文本ID错误:x|three|0", "翻译文本FontSize错误:4|four|"}) {
        EXPECT_EQ(log.Take(LogType::Error, complaint), 1);
    }
    // The file is refused as a whole: id 5 still gives "five" below and not "new".
    EXPECT_THROW(ZuTranslator::LoadTranslates(1, "5|new|0\n5|again|0"), Error);

    // Language 7 has no table, so texts come from language 1. An id missing there as well gives a
    // placeholder and a log entry.
    AppConst::SetLanguage(7);
    EXPECT_EQ(Translate(5), "five");
    EXPECT_EQ(Translate(4), "无此ID:4");
    EXPECT_EQ(log.Take(LogType::Error, "获取翻译失败，id:4,AllContent:"), 1);
}

TEST_F(ShellText, ANewerPackageReplacesItsOwnCopyButNoDownload) {
    settings.packagedContent = Home("packaged");
    Settings::Install(settings);
    WriteFile(Home("packaged/language/langcount.txt"), "1|en|English");
    const auto afterStartWith = [&](const char* packaged) {
        WriteFile(Home("packaged/language/lang_1.txt"), packaged);
        // Loads the way a start does, so each call stands for a new start with another package.
        LoadTranslateConfig();
        return Translate(1);
    };
    EXPECT_EQ(afterStartWith("1|first|0"), "first");
    EXPECT_EQ(afterStartWith("1|second|0"), "second");
    // A download is recorded in the local manifest; a copy that changed otherwise is damaged.
    WriteFile(Home("helvon/language/lang_1.txt"), "1|damaged|0");
    EXPECT_EQ(afterStartWith("1|third|0"), "third");
    WriteFile(Home("helvon/language/lang_1.txt"), "1|downloaded|0");
    // The manifest entry has to fit the file: its MD5 and its 14 bytes mark the copy as a
    // download, which the package may not replace.
    WriteFile(Home("helvon/files.txt"),
              fmt::format("Headers\nVersion:1\nLineMaxSize:150\n\r\nlanguage/lang_1.txt|{}|14|1|0&",
                          Md5::Of("1|downloaded|0")));
    EXPECT_EQ(afterStartWith("1|fourth|0"), "downloaded");
}

TEST_F(ShellText, ABoundLabelFollowsTheLanguageUntilItIsFreed) {
    ZuTranslator::LoadTranslates(1, "0|Loading|0");
    ZuTranslator::LoadTranslates(2, "0|加载中|0");
    const Ref<Text> bound = Make<Text>();
    const Ref<Text> freed = Make<Text>();
    const Ref<Text> destroyed = Make<Text>();
    // Id 0 is an ordinary id here and does not mean that the label has none.
    for (const Ref<Text> label : {bound, freed, destroyed}) ZuTranslator::SetTranslateBehavior(label, 0);
    ZuTranslator::RemoveTranslateBehavior(freed);
    DestroyImmediate(destroyed->GetObject());

    AppConst::SetLanguage(2);
    // Setting the language alone does not touch the labels. The update has to pass over the
    // destroyed one and leave the freed one with its last text.
    ZuTranslatorBehaviour::UpdateAllText();
    EXPECT_EQ(bound->GetText(), "加载中");
    EXPECT_EQ(freed->GetText(), "Loading");
}

TEST_F(ShellText, LuaSuppliesTextSizeAndOffset) {
    ASSERT_TRUE(LuaPasses(R"(
        TranslateTool = {
            GetText = function(id) return id .. " in " .. AppConst.Language end,
            GetTextFontSize = function() return "30" end,
            GetTextFontOffset = function() return 5 end,
        })"));
    const Ref<Text> first = Make<Text>();
    const Ref<Text> second = Make<Text>();
    for (const Ref<Text> label : {first, second}) label->GetObject().AddComponent<ZuLanguageSetting>()->TextId = 8;
    // The labels take their first text in this frame, while the language is still 1.
    Step();
    ASSERT_TRUE(LuaPasses("ZuLanguageSetting.ChangeLanguage(2)"));

    EXPECT_EQ(first->GetText(), "8 in 2");
    EXPECT_EQ(first->GetFontSize(), 30);
    // Lua returns an offset of 5, and after the first text and the change of language the label
    // stands at twice that. The second label keeps its old text, since this call changes only one
    // of them.
    EXPECT_EQ(first->GetTransform().AnchoredPosition().x, 10);
    EXPECT_EQ(second->GetText(), "8 in 1");
}

TEST_F(ShellText, LongerWordsAreMaskedFirst) {
    const auto filter = ZuShieldedWordManager::GetInstance();
    ASSERT_TRUE(
        LuaPasses(R"(ZuShieldedWordManager.GetInstance():LoadShieldedWord({"ab", "abc", "", "nasty", "坏蛋"}))"));
    // If "ab" were masked first, "abcab" would become "**c**". A word gets one star per character
    // but at most three, so the five letters of "nasty" become "***". Case matters, and the empty
    // word in the list matches nothing.
    for (const auto& [text, masked] :
         {std::pair{"abcab", "*****"}, {"so nasty", "so ***"}, {"Nasty", "Nasty"}, {"大坏蛋", "大**"}, {"", ""}}) {
        EXPECT_EQ(filter->CheckShieldedWord(text), masked);
    }
}

TEST_F(ShellText, InputIsCutToItsWidthBetweenCharacters) {
    const Ref<InputField> field = Make<InputField>("Field");
    // The limit counts width and not characters: a Latin letter takes 1 and a Chinese character 2,
    // so five of those fill it.
    field->GetObject().AddComponent<ZuStringLimit>()->characterLimit = 10;
    const auto afterAFrame = [&](const char* typed) {
        field->SetText(typed);
        Step();
        return field->GetText();
    };
    EXPECT_EQ(afterAFrame("0123456789a"), "0123456789");
    EXPECT_EQ(afterAFrame("一二三四五六"), "一二三四五");
    // Four characters use 8 of the 10, and the emoji does not fit into the rest. It is dropped
    // whole and not split into half a surrogate pair.
    EXPECT_EQ(afterAFrame("一二三四😀"), "一二三四");

    // The function returns the width and the number of characters to keep. "abc" measures 15,
    // which is over 10, so it is cut to 2.
    ASSERT_TRUE(LuaPasses(R"(
        SceneObject.Find("Field"):GetComponent("ZuStringLimit"):AddLimitFunc(function(text) return #text * 5, 2 end))"));
    EXPECT_EQ(afterAFrame("abc"), "ab");

    ASSERT_TRUE(LuaPasses(R"(
        SceneObject.Find("Field"):GetComponent("ZuStringLimit"):AddLimitFunc(function() error("bad measure") end))"));
    EXPECT_EQ(afterAFrame("一二三四五六"), "一二三四五") << "the default measure";
    // The failing function stays installed for these two seconds, which shows that its error is
    // not logged again with each frame.
    StepSeconds(2);
    EXPECT_EQ(log.Take(LogType::Exception, "bad measure"), 1) << "once, not at every frame";
    ASSERT_TRUE(LuaPasses(R"(
        SceneObject.Find("Field"):GetComponent("ZuStringLimit"):AddLimitFunc(function() error("worse measure") end))"));
    Step();
    EXPECT_EQ(log.Take(LogType::Exception, "worse measure"), 1) << "a new measure is heard again";
}

}  // namespace
}  // namespace helvon
