/*
 * Checks how texts and pictures follow the language, mostly with small tables written by the tests
 * themselves. StartIn adds those tables, sets the language and launches into an empty scene;
 * LabelFilledBy and Flag then spawn one object and wait a moment for its component to fill it. The
 * placeholder test brings its own table, and the last test compares the shipped tables key by key.
 */
#include <regex>

#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/language/LanguageController.h"
#include "support/GameTest.h"

namespace gridlash {

namespace {

class LanguageTest : public GameTest {
protected:
    void StartIn(const std::string& languageCode) {
        AddAsset("Languages/Strings_English.ini", "[Greeting]\ntext=Good^day#to<br>you#all\n[Blank]\ntext=^");
        AddAsset("Languages/Strings_Polish.ini", "[Greeting]\ntext=Dzień^dobry#wam");
        AddAsset("DataFiles/home_ads_strings.ini", "[Greeting]\nen=Play\npl=Graj");
        options.language = languageCode;
        // The tables above hold two keys at most, so a scene with texts of its own could log
        // missing ones and spoil the check that nothing was missing.
        options.settings = {"firstScene=Empty"};
        Launch();
    }

    // moreFields is pasted directly behind the section name, so it has to begin with a comma.
    std::string LabelFilledBy(std::string_view component, std::string_view moreFields = "") {
        const Object& label =
            Spawn(fmt::format(R"({{"components": {{"Label": {{}}, "{}": {{"sectionName": "Greeting"{}}}}}}})",
                              component, moreFields));
        Wait(0.1);
        return label.Require<Label>().text;
    }

    // Only Polish has a picture of its own here; another language falls back to the default Coin.
    const Image& Flag() {
        const Object& flag = Spawn(R"({"components": {"Image": {}, "LanguageBasedSprite": {
            "image": ".", "sprite_default": "Pictures/UI/Coin",
            "sprites": [{"Sprite": "Pictures/UI/Logo", "GameLanguage": "Polish"}]}}})");
        Wait(0.1);
        return flag.Require<Image>();
    }
};

TEST_F(LanguageTest, AnUnsupportedLanguageGivesEnglishAndEachLookUpItsOwnMarkers) {
    StartIn("de");
    const LanguageController& language = *LanguageController::instance();

    EXPECT_TRUE(Logged("Język w którym wyświetlamy teksty: English"));
    // Each lookup replaces its own markers. This one turns ^ into a space and # into a line break
    // and leaves <br> alone, while the rich text breaks at <br> and keeps the other two.
    EXPECT_EQ(language.GetStringWithNewLinesAndSpaces("Greeting"), "Good day\nto<br>you\nall");
    EXPECT_EQ(language.GetRichString("Greeting"), "Good^day#to\nyou#all");
    EXPECT_EQ(LabelFilledBy("GetHomeAdsTranslatedText"), "Play");
    EXPECT_EQ(Flag().sprite.Name(), "Coin");

    // A lone ^ is how a table holds a text that is just a space. It must not be mistaken for a
    // missing text, which comes back empty and is logged.
    EXPECT_EQ(language.GetStringWithSpaces("Blank"), " ");
    EXPECT_FALSE(Logged("MISSING LANG"));
    EXPECT_EQ(language.GetString("Absent"), "");
    EXPECT_TRUE(Logged("MISSING LANG: sectionName=Absent -> "));
}

TEST_F(LanguageTest, APolishDeviceGetsPolishLabelsAndPictures) {
    StartIn("pl");
    // By default # becomes a line break and ^ stays as written. With withNewLines off it is the
    // other way round.
    EXPECT_EQ(LabelFilledBy("GetTranslatedText"), "Dzień^dobry\nwam");
    EXPECT_EQ(LabelFilledBy("GetTranslatedText", R"(, "withNewLines": false)"), "Dzień dobry#wam");
    EXPECT_EQ(LabelFilledBy("GetRawTranslatedText"), "Dzień^dobry#wam");
    EXPECT_EQ(LabelFilledBy("GetHomeAdsTranslatedText"), "Graj");

    const Image& flag = Flag();
    // The image takes on the size of the picture chosen for the language, not that of the default.
    EXPECT_EQ(flag.GetRect().Size(), Sprite::Load("Pictures/UI/Logo").Size());
}

TEST_F(LanguageTest, OnlyASupportedLanguageCanBeForced) {
    StartIn("en");
    LanguageController& language = *LanguageController::instance();
    language.ForceLanguage(SystemLanguage::Polish);
    // The refused language must leave the one forced before it in place, so the text below is
    // still Polish.
    language.ForceLanguage(SystemLanguage::French);

    EXPECT_TRUE(Logged("GRA NIE WSPIERA TEGO JEZYKA"));
    EXPECT_EQ(language.GetString("Greeting"), "Dzień^dobry#wam");
}

TEST_F(LanguageTest, ATextWithPlaceholdersThatDoNotFitIsShownAsWellAsItCanBe) {
    struct Case {
        const char* text;
        const char* shown;
        bool logged;
    };
    // The amount is 1. Where a text fits, doubled braces print a single one, so {{{}}} gives {1}.
    // Where it does not, {0 up to the next closing brace becomes 1 and the rest stays as written:
    // in the last row {0:>{0} turns into 1, leaving "} and {}" behind it.
    const Case cases[] = {
        {"+{0} gem", "+1 gem", false},
        {"{{{}}} {0}", "{1} 1", false},
        {"+{1}", "+{1}", true},
        {"+{0", "+{0", true},
        {"+{0:999999999}", "+1", true},
        {"}{x}{99999999999999999999}", "}{x}{99999999999999999999}", true},
        {"+{0:>{0}} and {}", "+1} and {}", true},
    };
    std::string table;
    for (std::size_t index = 0; index < std::size(cases); ++index)
        table += fmt::format("[Gems{}]\ntext={}\n", index, cases[index].text);
    AddAsset("Languages/Strings_English.ini", table);
    options.settings = {"firstScene=Empty"};
    Launch();

    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const std::string key = fmt::format("Gems{}", index);
        // Shown twice, because a faulty text is to be reported once and not at each showing.
        for (int time = 0; time < 2; ++time) {
            const Object& button = Spawn(fmt::format(
                R"({{"use": "Prefabs/UI/Adverts/GemsForAdvertButton", "set": {{"UI_WatchAdButton.onGainTextSection": "{}"}}}})",
                key));
            Wait(0.1);
            EXPECT_EQ(button.FindDescendant("Amount")->Require<Label>().text, cases[index].shown) << key;
        }
        const auto reports = std::ranges::count_if(errors, [&](const std::string& line) {
            return line.starts_with("Languages/Strings_English: " + key + ": ");
        });
        EXPECT_EQ(reports, cases[index].logged ? 1 : 0) << key;
    }
}

TEST_F(LanguageTest, TheSystemChoosesUnlessTheCommandLineDoes) {
    // The system asks for Polish in both runs; the second also has --language, which wins.
    setenv("LANG", "pl_PL.UTF-8", 1);
    EXPECT_THAT(Drive("wait 2").log, testing::HasSubstr("teksty: Polish"));
    EXPECT_THAT(Drive("wait 2", "--language en").log, testing::HasSubstr("teksty: English"));
}

using ShippedTextsTest = SceneTest;

TEST_F(ShippedTextsTest, EveryKeyHasOneTextInEachLanguage) {
    const std::string tables[] = {Resources::Read("Languages/Strings_English", ".ini"),
                                  Resources::Read("Languages/Strings_Polish", ".ini")};
    // The headers are counted in the raw text, so a key written twice in one table is noticed too.
    // The multiline flag lets ^ and $ match at each line instead of only at the ends of the table.
    const std::regex sectionLine(R"(^\[(.+)\]$)", std::regex::multiline);
    std::map<std::string, int> mentions;
    for (const std::string& table : tables) {
        for (std::sregex_iterator match(table.begin(), table.end(), sectionLine), end; match != end;
             ++match) {
            ++mentions[match->str(1)];
        }
    }
    // Without a single key the loops below would check nothing and pass.
    ASSERT_FALSE(mentions.empty());

    for (const std::string& table : tables) {
        const IniFile texts(table);
        for (const auto& [key, count] : mentions) {
            // A key missing from one table gives 1, and one doubled in a table gives 3. Missing
            // from one and doubled in the other adds up to 2 again, and the empty text in the next
            // check catches that.
            EXPECT_EQ(count, std::ssize(tables)) << key;
            EXPECT_NE(texts.ReadString(key, LanguageController::LANGUAGE_KEY), "") << key;
        }
    }
}

}  // namespace

}  // namespace gridlash
