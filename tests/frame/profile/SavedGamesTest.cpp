/*
 * Checks that saved profiles and level progress survive loading, damage, unreadable files and
 * failed writes. A typical test writes an encrypted file into the data folder, starts the game or
 * calls the loader directly, and then compares the errors, the values in memory and the bytes on
 * disk. Damage is treated in two ways: a file that can't be decrypted or parsed is set aside
 * whole, while a single bad value goes back to its default and the rest is kept. Where a file is
 * rewritten, SavedFiles has to be flushed, or given a moment, before the test reads it back.
 */
#include <cstdlib>
#include <sstream>

#include <fmt/format.h>
#include <sys/stat.h>

#include "engine/core/Random.h"
#include "engine/storage/DES.h"
#include "engine/storage/SavedFiles.h"
#include "frame/levels/GameModeData.h"
#include "frame/levels/GameModeDataManager.h"
#include "frame/levels/GameProgress.h"
#include "frame/profile/PlayerCurrency.h"
#include "frame/profile/UserPreferences.h"
#include "support/GameTest.h"
#include "support/LongRuns.h"

namespace gridlash {

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

// DES takes keys of exactly 8 bytes, so both keys must keep that length.
constexpr std::string_view profileKey = "profile1";
constexpr std::string_view progressKey = "progres2";

/// Every key, in the order of the file, with values that no new profile has.
const std::string fullProfile =
    R"({"music":false,"sound":false,"blood":false,"vibration":false,"displayedInterstitialAdsNumber":1,)"
    R"("watchedV4VCAdsNumber":2,"completedGamesNumber":3,"gameRestarts":4,"gameRuns":5,"levelsCompleted":6,)"
    R"("gameRated":true,"rateAppsShowed":7,"money":8,"gems":9,"playerName":"Żaneta","userId":"u",)"
    R"("saveDate":"2026-06-01 12:00:00","RODOAccepted":true,"showNewTagOnKillingSpreeGameMode":false,)"
    R"("showNewTagOnBombsGameMode":false,"totalPlayTime":{"_hours":1,"_minutes":2,"_seconds":3},)"
    R"("achievements":[{"GPGSName":"n","GPGSId":"i","revealed":true,"completionValue":0.1,)"
    R"("valueNeededToUnlock":2.5,"isRewardClaimed":true,"coinsReward":1,"lastSaved":"then"}],)"
    R"("cabinets":[{"isCurrent":true,"isCompleted":true,"achievementGPGSIds":["i"]}],)"
    R"("lootBoxesInInventory":{"lootBoxes":[{"slotId":2,"state":1,"lootBoxType":3,)"
    R"("openingsCountWhenClickedToUnbox":4000000000,"unboxingBeginTime":639159120000000001}]},)"
    R"("lootBoxesOpenCounter":{"openingCounters":[{"lootBoxType":2,"openCount":5}]},)"
    R"("unlockedSkinsNames":["old"],"unlockedSkinsIds":["Hair_skin001"],)"
    R"("equippedSkins":[{"type":6,"name":"skin001"}],"visitedBonusLevelIDs":[3],"coinsAdsWatched":2})";

// Level 2 is open but has no stars yet, so a test can complete it and see level 3 open.
const std::string someProgress =
    R"({"LevelsCompleted":[{"absoluteLevelId":1,"levelScore":2,"isLocked":false},)"
    R"({"absoluteLevelId":2,"levelScore":0,"isLocked":false}]})";

/// The text with its one `piece` changed to `replacement`.
std::string With(std::string text, std::string_view piece, std::string_view replacement) {
    // A piece that isn't in the text fails the test but returns the text unchanged, so the caller
    // can go on. If there are several, the first is replaced, which is why the cases quote a key
    // together with its value.
    const std::size_t at = text.find(piece);
    EXPECT_NE(at, std::string::npos) << piece;
    return at == std::string::npos ? text : text.replace(at, piece.size(), replacement);
}

/// A value that one save had and the damaged file has instead; `mended` is what loading makes of it.
struct DamagedValue {
    // A fragment of the JSON as the game writes it, without spaces, because it is searched for
    // literally.
    std::string_view saved;
    std::string_view damaged;
    // Empty where loading drops the whole record instead of giving one value its default.
    std::string_view mended;
    /// As the log names it.
    std::string_view place;
};

/// One to three random slips: a changed byte, a cut, a repeat, or a piece that means something to a parser.
std::string Mutated(std::string text, RandomGenerator& random) {
    // Some of these matter by where they land: e400 after a digit makes a number too large for a
    // double, 2147483647 is the largest 32-bit int, and the byte 0xff never occurs in valid UTF-8.
    static const std::vector<std::string> pieces = {"null", "-", "2147483647", "e400", "[", "]", "{",   "}",
                                                    "\"",   "=", "\n",         ",",    ".", "(", "\xff"};
    // A cut can empty the text, and then there is no position left to pick, so the loop ends
    // early.
    for (int slips = random.Between(1, 3); slips > 0 && !text.empty(); --slips) {
        const int at = random.Index(text.size());
        switch (random.Between(0, 3)) {
            case 0:
                text[at] = static_cast<char>(random.Between(0, 255));
                break;
            case 1:
                // Both erase and substr stop at the end of the text, so a length of up to 40 needs
                // no check against what is left.
                text.erase(at, random.Between(1, 40));
                break;
            case 2:
                text.insert(at, text.substr(at, random.Between(1, 40)));
                break;
            default:
                text.insert(at, pieces[random.Index(pieces.size())]);
        }
    }
    return text;
}

// Starts from GameTest, so each test decides when the game is launched and can put files in the
// data folder before that. The constructor only sets the two keys, which the helpers use as well
// to encrypt and decrypt.
class SavedGamesTest : public GameTest {
protected:
    SavedGamesTest() {
        options.settings = {fmt::format("profileKey={}", profileKey),
                            fmt::format("progressKey={}", progressKey)};
    }

    // Opens the scene Empty instead of the usual first one, so that a test can call loading and
    // saving itself. Files that the start should find must be written before this call.
    void StartWithoutLaunch() {
        options.settings.emplace_back("firstScene=Empty");
        Launch();
    }

    /// `direction` is -e or -d.
    std::string OpenSsl(std::string_view direction, std::string_view key, const std::string& input) {
        // The openssl tool serves as a second implementation, so that DES.h isn't tested only
        // against itself. The key is also the initialisation vector, and each of its characters is
        // written as two hex digits: profile1 becomes 70726f66696c6531. The options -a and -A give
        // Base64 on a single line. DES lives in the legacy provider of OpenSSL 3, and once a
        // provider is named, the default one has to be named too.
        WriteTestFile(scratch.Path() / "in", input);
        const std::string command = fmt::format(
            "openssl enc -des-cbc -provider legacy -provider default -a -A {0} -K {1:02x} -iv {1:02x} "
            "-in '{2}/in' -out '{2}/out'",
            direction, fmt::join(key, ""), scratch.Path().native());
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return ReadWholeFile(scratch.Path() / "out");
    }

    /// Each damaged value in `file` must go back to its default alone, with the file as it was kept aside
    /// once.
    void LoadDamagedValues(const fs::path& file, const std::string& json, std::string_view key,
                           const std::vector<DamagedValue>& cases, const std::function<void()>& load) {
        const fs::path aside = file.native() + ".damaged";
        for (const auto& [saved, damaged, mended, place] : cases) {
            // With fails the test if the fragment is missing, so a case can't pass by damaging
            // nothing.
            const std::string bytes = DES::EncryptToBase64(With(json, saved, damaged), key);
            WriteTestFile(file, bytes);
            errors.clear();
            load();
            // Loading also writes the mended file, so pending writes have to be finished before
            // the files are compared.
            SavedFiles::Flush();
            // Exactly one error is allowed, and it must name the file and the place of the value
            // within it.
            EXPECT_THAT(errors, testing::ElementsAre(HasSubstr(
                                    fmt::format("{} is damaged ({}: ", file.filename().native(), place))))
                << damaged;
            EXPECT_EQ(ReadWholeFile(aside), bytes) << damaged;
            // The whole text is compared, so a neighbouring value that changed or got lost would
            // show up here.
            EXPECT_EQ(DES::DecryptFromBase64(ReadWholeFile(file), key), With(json, saved, mended)) << damaged;
            // If the old copy stayed, the next case's copy would go to a name ending in .damaged2
            // and the comparison above would read the wrong file.
            fs::remove(aside);
        }
    }

    /// Whatever is in the file, loading must keep those bytes, in place or aside, and report the latter.
    void LoadMutations(const fs::path& file, const std::string& json, std::string_view key,
                       const std::function<void()>& load) {
        const int rounds = MutationRounds(400);
        const fs::path aside = file.native() + ".damaged";
        // A fixed seed repeats the same mutations on each run, so a round that fails can be run
        // again.
        RandomGenerator random(7);
        int refused = 0;
        for (int round = 0; round < rounds; ++round) {
            // Every fourth round damages the Base64 text itself. The others damage the JSON and
            // encrypt it properly, because most slips in the encrypted text would never get as far
            // as the JSON parser.
            const std::string bytes = round % 4 == 0 ? Mutated(DES::EncryptToBase64(json, key), random)
                                                     : DES::EncryptToBase64(Mutated(json, random), key);
            WriteTestFile(file, bytes);
            errors.clear();
            load();
            // Without an error the file must still hold the very bytes written. With one, the copy
            // set aside must hold them.
            ASSERT_EQ(ReadWholeFile(errors.empty() ? file : aside), bytes) << "round " << round;
            // The removal yields true only if there was a copy, so this counts the refused files
            // and also clears the name for the next round.
            refused += fs::remove(aside);
        }
        // Both outcomes have to occur. If all rounds were refused, or none, the mutations would be
        // too coarse or too mild to tell anything.
        EXPECT_GT(refused, 0);
        EXPECT_LT(refused, rounds);
    }

    // The GameTest part is built before these members, so options.dataFolder can be used here.
    const fs::path profileFile = options.dataFolder / "userPreferences.dat";
    // Holds the progress of GameMode::Standard.
    const fs::path progressFile = options.dataFolder / "pgrs_1.bin";
};

TEST_F(SavedGamesTest, AProfileMadeWithOpensslIsLoadedAndSavedUnchanged) {
    WriteTestFile(profileFile, OpenSsl("-e", profileKey, fullProfile));
    StartWithoutLaunch();
    UserPreferences& preferences = *UserPreferences::instance();
    Wait(0.1);
    // The number lies far above 2^53. Doubles of this size are 128 apart, so a loader that went
    // through a double would lose the final 1.
    EXPECT_EQ(preferences.playerData.lootBoxesInInventory.lootBoxes.at(0)->unboxingBeginTime,
              639159120000000001);

    // With the original gone, the file read below can only come from Save.
    fs::remove(profileFile);
    preferences.Save();
    SavedFiles::Flush();
    // The pattern has to match the whole file, so a line break or a space anywhere in the Base64
    // would fail.
    EXPECT_THAT(ReadWholeFile(profileFile), testing::MatchesRegex("[A-Za-z0-9+/]+=*"));
    // Equal text means that the order of the keys, the spelling of numbers such as 0.1 and the
    // non-ASCII letter in the name all come through loading and saving.
    EXPECT_EQ(OpenSsl("-d", profileKey, ReadWholeFile(profileFile)), fullProfile);
}

TEST_F(SavedGamesTest, ProgressGoesThroughOpensslBothWays) {
    WriteTestFile(progressFile, OpenSsl("-e", progressKey, someProgress));
    StartWithoutLaunch();
    GameProgress::instance()->SetProgress(GameMode::Standard, 2, 3);
    UserPreferences::instance()->Save();
    SavedFiles::Flush();

    // Level 2 now has its 3 stars, and completing it has opened level 3, which gets a record of
    // its own with 0 stars.
    EXPECT_EQ(OpenSsl("-d", progressKey, ReadWholeFile(progressFile)),
              R"({"LevelsCompleted":[{"absoluteLevelId":1,"levelScore":2,"isLocked":false},)"
              R"({"absoluteLevelId":2,"levelScore":3,"isLocked":false},)"
              R"({"absoluteLevelId":3,"levelScore":0,"isLocked":false}]})");
}

TEST_F(SavedGamesTest, MissingKeysKeepTheirDefaultsAndStrangeOnesAreIgnored) {
    WriteTestFile(profileFile, DES::EncryptToBase64(R"({"money": 7, "wings": [1]})", profileKey));
    Launch();
    EXPECT_EQ(PlayerCurrency::Money(), 7);
    // The file has no gems, so the 30 of a new profile stand. Neither the missing key nor the
    // unknown one counts as damage.
    EXPECT_EQ(PlayerCurrency::Gems(), 30);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SavedGamesTest, DamagedFilesAreKeptAsideAndTheGameStartsAfresh) {
    // Well-formed Base64 of a good profile, but under another key, so decrypting it gives no
    // readable profile.
    const std::string foreignProfile = DES::EncryptToBase64(fullProfile, "otherkey");
    WriteTestFile(profileFile, foreignProfile);
    // Takes the first name for a copy, so the new one must go to .damaged2 and leave the older
    // copy alone.
    WriteTestFile(options.dataFolder / "userPreferences.dat.damaged", "from last time");
    // The spaces and the exclamation mark are outside the Base64 alphabet, so this fails before
    // any decryption.
    WriteTestFile(progressFile, "not even Base64!");
    Launch();

    // The order is part of the check: the profile is reported before the progress.
    EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("userPreferences.dat is damaged"),
                                             HasSubstr("pgrs_1.bin is damaged")));
    EXPECT_EQ(ReadWholeFile(options.dataFolder / "userPreferences.dat.damaged"), "from last time");
    EXPECT_EQ(ReadWholeFile(options.dataFolder / "userPreferences.dat.damaged2"), foreignProfile);
    EXPECT_EQ(ReadWholeFile(options.dataFolder / "pgrs_1.bin.damaged"), "not even Base64!");
    EXPECT_EQ(PlayerCurrency::Money(), 500);
    EXPECT_TRUE(GameProgress::instance()->GetProgress(GameMode::Standard).IsUnlocked());
}

TEST_F(SavedGamesTest, AValueThatCannotBeReadTakesItsDefaultAndTheRestIsKept) {
    StartWithoutLaunch();
    // The cases cover wrong types, null, values out of range and bad entries in lists. 3000000000
    // doesn't fit a 32-bit int, 1e400 exceeds the largest double of about 1.8e308, and 1 isn't
    // accepted for true. A place counts list entries from 1 and lists its steps from the outside
    // in. A bad entry, like the 7 among the equipped skins, is dropped, since it has no default to
    // go back to.
    const std::vector<DamagedValue> cases = {
        {R"("gems":9)", R"("gems":"lots")", R"("gems":30)", "gems"},
        {R"("money":8)", R"("money":3000000000)", R"("money":500)", "money"},
        {R"("money":8)", R"("money":null)", R"("money":500)", "money"},
        {R"("money":8)", R"("money":-1000000)", R"("money":500)", "money"},
        {R"("levelsCompleted":6)", R"("levelsCompleted":-1)", R"("levelsCompleted":0)", "levelsCompleted"},
        {R"("RODOAccepted":true)", R"("RODOAccepted":1)", R"("RODOAccepted":false)", "RODOAccepted"},
        {R"("gems":9)", R"("gems":1e400)", R"("gems":30)", "gems"},
        {R"("_minutes":2)", R"("_minutes":"2")", R"("_minutes":0)", "totalPlayTime: _minutes"},
        {R"("_hours":1)", R"("_hours":-5)", R"("_hours":0)", "totalPlayTime: _hours"},
        {R"("_minutes":2)", R"("_minutes":999)", R"("_minutes":0)", "totalPlayTime: _minutes"},
        {R"("_seconds":3)", R"("_seconds":-1)", R"("_seconds":0)", "totalPlayTime: _seconds"},
        {R"("completionValue":0.1)", R"("completionValue":-1e999)", R"("completionValue":0.0)",
         "achievements: entry 1: completionValue"},
        {R"("completionValue":0.1)", R"("completionValue":"a tenth")", R"("completionValue":0.0)",
         "achievements: entry 1: completionValue"},
        {R"("cabinets":[{"isCurrent":true,"isCompleted":true,"achievementGPGSIds":["i"]}])",
         R"("cabinets":null)", R"("cabinets":[])", "cabinets"},
        {R"("openingsCountWhenClickedToUnbox":4000000000)", R"("openingsCountWhenClickedToUnbox":-1)",
         R"("openingsCountWhenClickedToUnbox":0)",
         "lootBoxesInInventory: lootBoxes: entry 1: openingsCountWhenClickedToUnbox"},
        {R"("equippedSkins":[{)", R"("equippedSkins":[7,{)", R"("equippedSkins":[{)",
         "equippedSkins: entry 1"},
    };
    std::optional<PlayerData> loaded;
    LoadDamagedValues(profileFile, fullProfile, profileKey, cases,
                      [&] { loaded = UserPreferences::instance()->LoadFromFile(); });
    // The loader's result must agree with the mended file, not just the file itself. This looks at
    // the last case, where dropping the 7 gives back the full profile.
    EXPECT_EQ(ToJson(*loaded).Dump(), With(fullProfile, cases.back().saved, cases.back().mended));
}

TEST_F(SavedGamesTest, ADamagedLevelRecordResetsThatLevelAlone) {
    StartWithoutLaunch();
    const std::string progress =
        R"({"LevelsCompleted":[{"absoluteLevelId":1,"levelScore":2,"isLocked":false},)"
        R"({"absoluteLevelId":2,"levelScore":3,"isLocked":false},)"
        R"({"absoluteLevelId":3,"levelScore":0,"isLocked":false}]})";
    // The record includes its trailing comma, so it can be doubled or taken out and the list stays
    // valid JSON.
    const std::string_view second = R"({"absoluteLevelId":2,"levelScore":3,"isLocked":false},)";
    // A bad score costs only the stars of that level: 99 is above the range and -3 below it, and
    // both become 0. Of two records for level 2 one stays, and the message names the level instead
    // of the entry. A record whose level can't be read is dropped, because nothing says where it
    // belongs.
    LoadDamagedValues(
        progressFile, progress, progressKey,
        {{R"("levelScore":3)", R"("levelScore":"three")", R"("levelScore":0)",
          "LevelsCompleted: entry 2: levelScore"},
         {R"("levelScore":3)", R"("levelScore":99)", R"("levelScore":0)",
          "LevelsCompleted: entry 2: levelScore"},
         {R"("levelScore":2)", R"("levelScore":-3)", R"("levelScore":0)",
          "LevelsCompleted: entry 1: levelScore"},
         {second, std::string(second) + std::string(second), second, "LevelsCompleted: level 2"},
         {second, R"({"absoluteLevelId":"two","levelScore":3,"isLocked":false},)", "",
          "LevelsCompleted: entry 2: absoluteLevelId"},
         {second, "5,", "", "LevelsCompleted: entry 2"}},
        [] { GameModeProgress::Build(GameMode::Standard); });
}

TEST_F(SavedGamesTest, RecordsOfLevelsThatTheContentLacksAreKeptAsTheyAre) {
    // As if the game had had more levels: an older table, or one laid over it.
    const std::string progress =
        R"({"LevelsCompleted":[{"absoluteLevelId":1,"levelScore":2,"isLocked":false},)"
        R"({"absoluteLevelId":2147483647,"levelScore":3,"isLocked":false},)"
        R"({"absoluteLevelId":2,"levelScore":1,"isLocked":true}]})";
    const std::string bytes = DES::EncryptToBase64(progress, progressKey);
    WriteTestFile(progressFile, bytes);
    StartWithoutLaunch();

    GameModeProgress& standard = GameProgress::instance()->GetProgress(GameMode::Standard);
    EXPECT_EQ(standard.GetLevelStatus(2147483647).levelScore, 3);
    // The stars add up to 2 + 3 + 1, so both the level unknown to the content and the locked one
    // count.
    EXPECT_EQ(standard.GetStarsInMode(), 6);
    EXPECT_THAT(errors, IsEmpty());
    // Unknown levels aren't damage: the file is neither rewritten nor set aside.
    EXPECT_EQ(ReadWholeFile(progressFile), bytes);
    EXPECT_FALSE(fs::exists(progressFile.native() + ".damaged"));
}

TEST_F(SavedGamesTest, ALevelTableWithAKeyLeftOutCostsNoLevelAndNoProgress) {
    std::string table = ReadWholeFile(TestsFolder() / ".." / "assets" / "LevelsData.ini");
    const std::size_t section = table.find("[Level_5]");
    const std::size_t key = table.find("goldBullets=", section);
    // Makes sure that the key found belongs to Level_5 and not to a later section. A key that
    // isn't found gives npos, the largest value, and fails here too.
    ASSERT_LT(key, table.find("[Level_6]"));
    // Removes the line with its line break: the count runs from the key up to and including the
    // newline.
    table.erase(key, table.find('\n', key) + 1 - key);
    AddAsset("LevelsData.ini", table);

    std::string records;
    for (int level = 1; level <= 9; ++level) {
        // The first placeholder is the comma between records, left out before level 1. Doubled
        // braces stand for literal ones.
        records += fmt::format(R"({}{{"absoluteLevelId":{},"levelScore":{},"isLocked":false}})",
                               level == 1 ? "" : ",", level, level == 9 ? 0 : 3);
    }
    const std::string bytes = DES::EncryptToBase64(R"({"LevelsCompleted":[)" + records + "]}", progressKey);
    WriteTestFile(progressFile, bytes);
    Launch();

    const GameModeData& standard = *GameModeDataManager::instance()->GetGameModeData(GameMode::Standard);
    // Shows that reading went on past the incomplete section instead of ending at Level_5.
    EXPECT_GT(standard.OverallLevels(), 9);
    EXPECT_EQ(standard.GetLevel(5)->goldBulletCount, 0);
    // Levels 1 to 8 have 3 stars each, which makes 24. Level 9 is open with none and is therefore
    // the last unlocked one.
    EXPECT_EQ(GameProgress::instance()->GetProgress(GameMode::Standard).GetStarsInMode(), 24);
    EXPECT_EQ(GameProgress::instance()->GetProgress(GameMode::Standard).LastUnlockedLevel()->absoluteLevelId,
              9);
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_EQ(ReadWholeFile(progressFile), bytes);
}

TEST_F(SavedGamesTest, ALaunchMendsADamagedValueAndKeepsTheFileAsItWasOnce) {
    const std::string profile = R"({"money":1234,"gems":"lots","RODOAccepted":true})";
    WriteTestFile(profileFile, DES::EncryptToBase64(profile, profileKey));
    Launch();

    EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("userPreferences.dat is damaged (gems: expected")));
    EXPECT_EQ(DES::DecryptFromBase64(ReadWholeFile(profileFile.native() + ".damaged"), profileKey), profile);
    // A second copy would mean that the launch had met the damage twice, for instance because the
    // mended file wasn't written before another load.
    EXPECT_FALSE(fs::exists(profileFile.native() + ".damaged2"));
    // Reads the file again, so these values come from the disk: the money and the consent are
    // kept, and only gems is back at 30.
    const PlayerData saved = UserPreferences::instance()->LoadFromFile();
    EXPECT_EQ(saved.money, 1234);
    EXPECT_EQ(saved.gems, 30);
    EXPECT_TRUE(saved.RODOAccepted);
    EXPECT_EQ(PlayerCurrency::Money(), 1234);
}

TEST_F(SavedGamesTest, AProfileOfAGreatManyKeysLoads) {
    // Large enough to expose a parser whose time grows with the square of the keys. Comparing each
    // new key with all earlier ones would take about 125 billion comparisons.
    constexpr int keys = 500'000;
    std::string json = R"({"money":1234)";
    for (int key = 0; key < keys; ++key) json += fmt::format(R"(,"key{}":0)", key);
    WriteTestFile(profileFile, DES::EncryptToBase64(json + "}", profileKey));
    StartWithoutLaunch();
    EXPECT_EQ(UserPreferences::instance()->LoadFromFile().money, 1234);
}

TEST_F(SavedGamesTest, AnUnreadableFileIsLeftAloneAndThePlayerToldThatNothingIsSaved) {
    // Each case puts something unreadable in place of a save: a directory, a link to nowhere, a
    // file that fails on reading, endless devices, a pipe without a writer, and a file one byte
    // longer than 16 MiB. Opening or reading to the end would block or never finish for some of
    // them, so the game has to give up by itself.
    const std::vector<std::pair<fs::path, std::function<void()>>> cases = {
        {profileFile, [&] { fs::create_directory(profileFile); }},
        {profileFile, [&] { fs::create_symlink("unplugged/card", profileFile); }},
        // Unlike a permission, this I/O error also holds for root.
        {progressFile, [&] { fs::create_symlink("/proc/self/mem", progressFile); }},
        // None of these ends, or ends in time.
        {profileFile, [&] { fs::create_symlink("/dev/zero", profileFile); }},
        {profileFile, [&] { fs::create_symlink("/dev/urandom", profileFile); }},
        {progressFile, [&] { ASSERT_EQ(mkfifo(progressFile.c_str(), 0600), 0); }},
        {progressFile, [&] { WriteTestFile(progressFile, std::string((16 << 20) + 1, 'A')); }},
    };
    for (const auto& [file, spoil] : cases) {
        // The spoiled file of the previous case is still there, so each case starts with a new
        // folder.
        fs::remove_all(options.dataFolder);
        fs::create_directories(options.dataFolder);
        spoil();
        // Looks at the entry itself and doesn't follow links, so a link replaced by an ordinary
        // file would be noticed below.
        const auto before = fs::symlink_status(file).type();

        const DriveResult result = Drive("tap AgreeButton\nuntil Notice\nlevel Standard 1\nwait 1");
        EXPECT_EQ(result.status, 0) << result.log;
        EXPECT_THAT(result.log, HasSubstr(file.native() + " cannot be read"));
        std::istringstream lines(result.log);
        // Counts the log lines that name the file. There must be one, even though the script goes
        // on to play a level.
        int naming = 0;
        for (std::string line; std::getline(lines, line);) naming += line.find(file.native()) != line.npos;
        EXPECT_EQ(naming, 1) << result.log;
        EXPECT_EQ(fs::symlink_status(file).type(), before);
        // Not even the files that could be written may appear: with one save unreadable, none of
        // the three is created.
        for (const char* name : {"userPreferences.dat", "pgrs_1.bin", "pgrs_2.bin"}) {
            EXPECT_TRUE(options.dataFolder / name == file || !fs::exists(options.dataFolder / name)) << name;
        }
    }
}

TEST_F(SavedGamesTest, AKeyOfTheWrongLengthStopsTheGameWithoutBlamingTheFile) {
    WriteTestFile(progressFile, "anything");
    // The key has 5 characters instead of 8. That is an error in the settings, so the message
    // names the setting and the file keeps its content.
    const DriveResult result = Drive("wait 3", "--set progressKey=short");
    EXPECT_NE(result.status, 0);
    EXPECT_THAT(result.log, HasSubstr("\"progressKey\" must have 8 characters"));
    EXPECT_EQ(ReadWholeFile(progressFile), "anything");
}

TEST_F(SavedGamesTest, TheGameGoesOnWhenItCannotSaveAndSavesAgainWhenItCan) {
    StartWithoutLaunch();
    // Without the folder every write fails, while the game keeps running.
    fs::remove_all(options.dataFolder);
    for (int save = 0; save < 5; ++save) {
        UserPreferences::instance()->Save();
        GameProgress::instance()->SetProgress(GameMode::Standard, 1, 3);
        Wait(0.1);
    }
    // Ten changes were to be saved in five rounds, yet the failure is reported once and not again
    // for each attempt.
    EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("pgrs_1.bin could not be written: No such file")));
    // The stars live on in memory, so the player loses nothing while saving fails.
    EXPECT_EQ(GameProgress::instance()->AcquiredStarsCount(), 3);

    fs::create_directories(options.dataFolder);
    UserPreferences::instance()->Save();
    Wait(0.1);
    EXPECT_TRUE(Logged("Saving works again"));
    // Builds the progress anew from the file, which shows that the stars earned while saving
    // failed have reached the disk after all.
    EXPECT_EQ(GameModeProgress::Build(GameMode::Standard).GetStarsInMode(), 3);
}

TEST_F(SavedGamesTest, NoMutationOfASavedFileCrashesOrLosesIt) {
    StartWithoutLaunch();
    LoadMutations(profileFile, fullProfile, profileKey, [] {
        PlayerData profile = UserPreferences::instance()->LoadFromFile();
        // Whatever the loader lets through must still be usable: the clock can go on counting from
        // it, and the profile can be written and parsed again without an exception.
        profile.totalPlayTime.AddSeconds(10);
        EXPECT_NO_THROW(ParseRecord<PlayerData>(ToJson(profile).Dump()));
    });
    LoadMutations(progressFile, someProgress, progressKey, [] {
        const int stars = GameModeProgress::Build(GameMode::Standard).GetStarsInMode();
        // The text holds two records, and the bound leaves room for one more that a repeat might
        // create.
        EXPECT_TRUE(stars >= 0 && stars <= 3 * maxLevelStars) << stars;
    });
}

TEST_F(SavedGamesTest, NoMutationOfATableCrashesOrLosesTheLevelsBeforeIt) {
    StartWithoutLaunch();
    // This section comes before the damaged part and is never mutated, so it has to be read
    // correctly in each round.
    const std::string sound = "[Level_1]\nworldId=1\nlevelId=1\ngoldBullets=2\nwinCondition=Kill\n";
    const std::string rest =
        "[Level_2]\nworldId=1\nlevelId=2\ngoldBullets=1\nwinCondition=Goal\n"
        "[World_1]\nworldName=Park\nstarsToUnlock=1,000\n";
    RandomGenerator random(7);
    for (int round = 0; round < MutationRounds(1000); ++round) {
        AddAsset("Table.ini", sound + Mutated(rest, random));
        // Two outcomes are accepted: a table that still starts with the first level as written, or
        // a ContentError placed in one of the mutated sections. An exception of another type fails
        // the test.
        try {
            const GameModeData data(GameMode::Standard, "Table", "Table");
            ASSERT_THAT(data.GetLevelsDetailsString(), testing::StartsWith("Lvl:111 Bullets:5(2)\n"))
                << round;
        } catch (const ContentError& error) {
            // A number out of all sense is refused, and the message says where it is.
            ASSERT_THAT(error.what(), testing::ContainsRegex("^Table.ini: (Level_2|World_1): ")) << round;
        }
    }
}

}  // namespace

}  // namespace gridlash
