/*
 * Checks how IniFile parses text given directly, and how it edits a file between Open and Close.
 * Parsing is tested with unusual line ends, headers and number spellings. Editing is tested by
 * comparing the whole file before and after closing, since untouched lines must survive exactly.
 */
#include "engine/storage/IniFile.h"
#include "support/GameTest.h"

namespace gridlash {

namespace {

using IniFileTest = GameTest;

TEST_F(IniFileTest, ReadsSectionsAndKeys) {
    // The text starts with a UTF-8 byte order mark, which must be skipped for [first] to be found,
    // and mixes CR LF, a lone CR and LF as line ends.
    const IniFile ini(
        "\xEF\xBB\xBF[first]\r\n"
        "  spaced key  =  a = b  \r"
        "twice=1\ntwice=2\n"
        "=nameless\n"
        "empty=\n"
        "; note=no comment\n"
        "[]\n"
        "late=still first\n"
        "[ odd name ]\nkey=odd\n"
        "[first]\nrepeated=ignored");

    EXPECT_EQ(ini.ReadString("first", "spaced key"), "a = b");
    // Of two equal keys the first one counts.
    EXPECT_EQ(ini.ReadString("first", "twice"), "1");
    EXPECT_EQ(ini.ReadString("first", "empty", "fallback"), "");
    EXPECT_EQ(ini.ReadString("first", "; note"), "no comment");
    // An empty header opens no section, so the key after it still belongs to [first].
    EXPECT_EQ(ini.ReadString("first", "late"), "still first");
    EXPECT_EQ(ini.ReadString(" odd name ", "key"), "odd");
    EXPECT_EQ(ini.ReadString("First", "twice", "fallback"), "fallback");
    EXPECT_FALSE(ini.HasKey("first", ""));
    EXPECT_FALSE(ini.HasKey("first", "repeated"));
    // The keys under a repeated header are dropped altogether: they join neither the first section
    // of that name nor the section just before.
    EXPECT_FALSE(ini.HasKey(" odd name ", "repeated"));
}

TEST_F(IniFileTest, ReadsNumbersInEveryUsualSpelling) {
    // No accepted case has this value, so getting it back proves that the text was refused.
    constexpr int refused = 777;
    // A trailing minus or parentheses negate. Fractions and exponents pass only if the result is
    // whole and fits an int: 300e-2 gives 3, while 7.5 and 2147483648 are refused.
    const std::pair<std::string, int> cases[] = {{"12", 12},
                                                 {"+3", 3},
                                                 {"-4", -4},
                                                 {"5-", -5},
                                                 {"(6)", -6},
                                                 {"1,200", 1200},
                                                 {"7.00", 7},
                                                 {"2.5e1", 25},
                                                 {"300e-2", 3},
                                                 {"-2147483648", INT_MIN},
                                                 {"", refused},
                                                 {"7.5", refused},
                                                 {"3 lives", refused},
                                                 {"--1", refused},
                                                 {"2147483648", refused},
                                                 {"nan", refused},
                                                 {"(", refused},
                                                 {"0x10", refused},
                                                 {"1e999", refused},
                                                 {"-1-", refused}};
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(IniFile("[s]\nk=" + text).ReadInt("s", "k", refused), number) << text;
    }
    EXPECT_EQ(IniFile("[s]\nk=(1,000.5)").ReadFloat("s", "k"), -1000.5f);
}

TEST_F(IniFileTest, WritesOnClosingAndKeepsTheOtherLines) {
    const auto file = options.dataFolder / "status.ini";
    const std::string before = "stray\n[a]\n x = 1\ny = 2\n[b]\nz=3\n";
    WriteTestFile(file, before);

    IniFile ini;
    ASSERT_TRUE(ini.Open(file));
    ini.Write("c", "text", "one\n[b]\nz=9");
    ini.Write("a", "new", "v");
    ini.Write("a", "x", -5);
    EXPECT_EQ(ini.ReadInt("a", "x"), -5);
    // Reads already see the new value, but the file stays as it was until Close.
    EXPECT_EQ(ReadWholeFile(file), before);

    EXPECT_TRUE(ini.Close());
    // Only the changed line loses its spaces, and the new key goes to the end of its section. Line
    // feeds in a value become spaces, or the text would have opened a second [b].
    EXPECT_EQ(ReadWholeFile(file), "stray\n[a]\nx=-5\ny = 2\nnew=v\n[b]\nz=3\n[c]\ntext=one [b] z=9\n");
}

TEST_F(IniFileTest, CreatesAMissingFileAndOwnsUpWhenItCannot) {
    IniFile ini;
    EXPECT_TRUE(ini.Open(options.dataFolder / "new.ini"));
    EXPECT_TRUE(std::filesystem::exists(options.dataFolder / "new.ini"));

    EXPECT_FALSE(ini.Open(options.dataFolder / "no folder/new.ini"));
    // Writing after a failed Open is allowed; the failure shows again when Close returns false.
    ini.Write("a", "x", 1);
    EXPECT_FALSE(ini.Close());
}

}  // namespace

}  // namespace gridlash
