/*
 * Tries the shipped content in each language, then feeds the game broken content and expects a
 * refusal that says where the trouble lies. The first half walks what Resources::List finds and
 * the names quoted in the sources, so new assets are covered without a new test. Broken tables,
 * levels and a few templates are laid over the assets and judged by the status and log of a driven
 * run. Other broken templates are made in this process, where the ContentError is caught. Wherever
 * templates are made here, they hang under an inactive object, so that their fields are read
 * without their code running.
 */
#include <set>

#include "engine/core/Resources.h"
#include "engine/render/Drawing.h"
#include "engine/render/Sprite.h"
#include "frame/audio/AudioController.h"
#include "frame/language/LanguageController.h"
#include "support/GameTest.h"

namespace gridlash {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

/// What lies between pairs of double quotes in the files of that kind.
std::set<std::string> QuotedTexts(const char* folder, const char* extension, std::string_view after = "") {
    // A set, so that a name quoted in many places is looked up once.
    std::set<std::string> texts;
    // The quote must follow directly: with "GetString(" only a literal given as first argument is
    // found, not a key held in a variable. With nothing before it, each quote opens a text.
    const std::string opening = std::string(after) + '"';
    for (const auto& entry : fs::recursive_directory_iterator(TestsFolder() / ".." / folder)) {
        if (entry.path().extension() != extension) continue;
        const std::string content = ReadWholeFile(entry.path());
        // Goes on behind each closing quote, so that it is not taken for the next opening one. In
        // x "ab" "c" the quote at 2 opens, the one at 5 closes, and the search resumes at 6 to
        // find the next at 7.
        for (std::size_t at = 0; (at = content.find(opening, at)) != std::string::npos;) {
            at += opening.size();
            // The end of the line closes a text as well, so an odd quote upsets the pairing on its
            // own line and the next line starts afresh.
            const std::size_t end = content.find_first_of("\"\n", at);
            texts.insert(content.substr(at, end - at));
            at = end + 1;
        }
    }
    return texts;
}

/// Whole names only: not the formats and prefixes that code completes.
bool IsComplete(const std::string& text) {
    // Prefabs/UI/WinPanel passes; snd_ is only a prefix, and a text with a brace or a space is a
    // format, a script or prose. The empty text passes too, so callers must cope with it.
    return text.find_first_of("{ ") == std::string::npos && !text.ends_with('_') && !text.ends_with('/');
}

/// The templates that others start from.
void CollectUsed(const Json& json, std::set<std::string>& used) {
    // A use can sit at any depth, such as in a child of a child, so the descent goes through each
    // object and list and ends at plain values.
    if (json.IsObject()) {
        for (const auto& [key, value] : json.AsObject()) {
            // Only a string names a template. The value is still descended into below, which does
            // nothing for a string.
            if (key == "use" && value.IsString()) used.insert(value.AsString());
            CollectUsed(value, used);
        }
    } else if (json.IsList()) {
        for (const Json& entry : json.AsList()) CollectUsed(entry, used);
    }
}

// The parameter is the language, so each of these tests launches the game anew for en and for pl.
class ContentTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // Without the extra folder that the tests of broken content write to, these tests judge
        // the assets as they are shipped. The options are filled in before Launch.
        options.extraAssets.clear();
        options.language = GetParam();
        options.size = Vec2(90, 160);
        Launch();
        Wait(1);
    }
};

// Making a template is the check itself: a field that names something missing or holds nonsense
// comes out as a ContentError. What could be made stays on the shelf for the second loop, which
// looks up the texts.
TEST_P(ContentTest, EveryTemplateHasWhatItNames) {
    // Asleep, a template has all its fields read and none of its code run, so pieces of screens load too.
    Object& shelf = Object::Create("Shelf");
    // This has to come before the first Create, or components would start to run under the shelf.
    shelf.SetActive(false);
    std::set<std::string> used;
    // A pass of its own, since a template may be listed before the ones that use it.
    for (const std::string& path : Resources::List("", ".json")) CollectUsed(Resources::ReadJson(path), used);
    int templates = 0;
    for (const std::string& path : Resources::List("", ".json")) {
        const Json json = Resources::ReadJson(path);
        // Plain data lies among the templates. CameraData.json, for one, holds cameraSizes and
        // none of these three keys, and is passed over.
        if (!json.Find("use") && !json.Find("components") && !json.Find("children")) continue;
        ++templates;
        try {
            Template(path).Create({.parent = &shelf});
        } catch (const ContentError& error) {
            // A piece may leave a reference to the templates that use it, and those are built here too.
            const bool leftToUsers =
                used.contains(path) && std::string_view(error.what()).ends_with("must be set");
            // Both halves count: a template that nobody uses must be complete, and a used one is
            // forgiven an unset reference but no other error. The loop goes on after a failure, so
            // one run reports all the broken templates.
            if (!leftToUsers) ADD_FAILURE() << error.what();
        }
    }
    // If the listing came back empty, the loop would pass without having checked a thing.
    EXPECT_GT(templates, 0);

    for (Component* component : shelf.GetAllInChildren<Component>(true)) {
        // Looked up by the field's name rather than by type, so a new component with a sectionName
        // is covered as soon as a template holds it.
        const std::string* key = component->FindField("sectionName").As<std::string>();
        // Components without such a text field give null here. An empty name is no key, and the
        // keys of GetHomeAdsTranslatedText are not looked up.
        if (!key || key->empty() || component->GetType().Is("GetHomeAdsTranslatedText")) continue;
        EXPECT_NE(LanguageController::instance()->GetString(*key), "") << component->Owner().Path();
    }
}

// The scenes follow each other in one launched game, so leaving a scene is tried along with
// opening the next.
TEST_P(ContentTest, EverySceneRunsAndDrawsWithoutComplaint) {
    for (const std::string& path : Resources::List("Scenes", ".json")) {
        driver->OpenScene(fs::path(path).filename());
        Wait(2);
        // Taken before the errors are read, so that a complaint made while drawing counts for this
        // scene.
        TakeScreenshot();
        // The errors are not emptied between scenes: after one complaint the later scenes fail as
        // well, and the first path reported is the one to look at.
        EXPECT_THAT(errors, IsEmpty()) << path;
    }
    EXPECT_FALSE(Logged("MISSING LANG"));
}

// Finds names by their look in the text of the sources, without running the code that uses them. A
// clip, a template or a language key that was renamed in one place only shows up here.
TEST_P(ContentTest, TheCodeNamesOnlyWhatIsShipped) {
    std::set<std::string> texts = QuotedTexts("src", ".cpp");
    texts.merge(QuotedTexts("src", ".h"));
    // Keys and values of the assets are held to the same rules as the literals in the code.
    texts.merge(QuotedTexts("assets", ".json"));
    for (const std::string& text : texts) {
        if (!IsComplete(text)) continue;
        const bool isClip = text.starts_with("snd_") || text.starts_with("msc_");
        // Reads as "if it is a clip, it can be found": other texts pass without a lookup. The next
        // line does the same for templates.
        EXPECT_TRUE(!isClip || AudioController::instance()->GetClip(text)) << text;
        EXPECT_TRUE(!text.starts_with("Prefabs/") || Template(text).Exists()) << text;
    }
    // These match as endings of names, so "AndSpaces(" finds the calls of each function whose name
    // ends that way. Add a new function that takes a language key to this list, or its keys go
    // unchecked.
    for (const char* lookUp :
         {"GetString(", "WithNewLines(", "WithSpaces(", "AndSpaces(", "GetRichString("}) {
        for (const std::string& key : QuotedTexts("src", ".cpp", lookUp)) {
            EXPECT_TRUE(!IsComplete(key) || !LanguageController::instance()->GetString(key).empty()) << key;
        }
    }
    for (const std::string& path : Resources::List("Pictures", ".svg")) {
        // A picture without width would show nothing, so its size is asked for and not only its
        // loading.
        EXPECT_GT(Sprite::Load(path).Size().x, 0) << path;
    }
}

using BrokenContentTest = GameTest;

// Each case puts one broken file in place of the shipped one, drives the game with the script and
// expects it to stop. Tables are refused within "wait 3", while the faults in a level, its camera
// or its templates need the level opened.
TEST_F(BrokenContentTest, TablesThatMakeNoSenseStopTheGameWithTheirPlace) {
    struct Case {
        const char* file;
        // The whole file, not a change to it: the shipped one is hidden while the case runs.
        std::string content;
        const char* script;
        const char* message;
    };
    // The last case needs an intact table with one level more, so that the missing Level81.json is
    // the only trouble.
    const std::string levels = ReadWholeFile(TestsFolder() / ".." / "assets" / "LevelsData.ini");
    // Swaps the first occurrence of the text, or cuts it out when there is nothing to put in its
    // place. When an asset has changed and the text is gone, the case says so here, instead of
    // failing later for want of a refusal.
    const auto replaced = [](const char* file, std::string_view text, std::string_view by = "") {
        std::string content = ReadWholeFile(TestsFolder() / ".." / "assets" / file);
        const std::size_t at = content.find(text);
        EXPECT_NE(at, content.npos) << file << " has no " << text;
        return at == content.npos ? content : content.replace(at, text.size(), by);
    };
    // A message is a part of the log, so some stop before the limits, which may then change
    // freely. The numbers pick out different refusals: 1e9 is whole but outside the range, while
    // 1e309 is beyond what a double holds and counts as no whole number. The long note has 5 << 20
    // = 5242880 characters, the count its message gives.
    const Case cases[] = {
        {"LevelsData.ini", "", "wait 3", "LevelsData.ini: there is no [Level_1]"},
        {"HardWorldsData.ini", "[World1]\nworldName=Hard_World1", "wait 3",
         "HardWorldsData.ini: there is no [World_1]"},
        {"LevelsData.ini", "[Level_1]\nworldId=1\nlevelId=1\ngoldBullets=2147483647", "wait 3",
         "LevelsData.ini: Level_1: goldBullets: 2147483647 is not within 0 to 20"},
        {"PuzzleLevelsData.ini", "[Level_1]\nworldId=1\nlevelId=-4\ngoldBullets=1", "wait 3",
         "PuzzleLevelsData.ini: Level_1: levelId: -4 is not within"},
        {"WorldsData.ini", "[World_1]\nworldName=World1\nstarsToUnlock=1e9", "wait 3",
         "WorldsData.ini: World_1: starsToUnlock: 1e9 is not within"},
        {"LevelsData.ini", "[Level_1]\nworldId=1\nlevelId=1\ngoldBullets=abc", "wait 3",
         "LevelsData.ini: Level_1: goldBullets: \"abc\" is not a whole number"},
        {"GrenadesWorldsData.ini", "[World_1]\nworldName=W\nstarsToUnlock=24x", "wait 3",
         "GrenadesWorldsData.ini: World_1: starsToUnlock: \"24x\" is not a whole number"},
        {"HardWorldsData.ini", "[World_1]\nworldName=W\nstarsToUnlock=1e309", "wait 3",
         "HardWorldsData.ini: World_1: starsToUnlock: \"1e309\" is not a whole number"},
        {"LevelsData.ini", "[Level_1]\nworldId=NaN\nlevelId=1\ngoldBullets=0", "wait 3",
         "LevelsData.ini: Level_1: worldId: \"NaN\" is not a whole number"},
        {"LevelsData.ini", "[Level_1]\nworldId=1\nlevelId=1.5\ngoldBullets=0", "wait 3",
         "LevelsData.ini: Level_1: levelId: \"1.5\" is not a whole number"},
        {"GrenadesLevelsData.ini", "[Level_1]\nworldId=7\nlevelId=1\ngoldBullets=1", "wait 3",
         "GrenadesLevelsData.ini: Level_1: worldId: 7 has no [World_7] in GrenadesWorldsData.ini"},
        {"LevelsData.ini", "[Level_1]\nlevelId=1\ngoldBullets=0", "wait 3",
         "LevelsData.ini: Level_1: worldId: there is none, and a level belongs to a world"},
        {"LevelsData.ini", "[Level_1]\nworldId=1\nlevelId=1\ngoldBullets=0\nwinCondition=Foo", "wait 3",
         "LevelsData.ini: Level_1: winCondition: \"Foo\" is neither Kill nor Goal"},
        {"WorldsData.ini", "[World_1]\nworldName=World1\nstarsToUnlock=0\nnote=" + std::string(5 << 20, 'x'),
         "wait 3",
         "WorldsData.ini: World_1: note: a value of 5242880 bytes is more than a table value may have"},
        {"Levels/Level1.json",
         replaced("Levels/Level1.json", R"("at": [3.2, -4.8]})", R"("at": [3.2, -4.8], "scale": 0})"),
         "level Standard 1",
         "Levels/Level1.json using Prefabs/Enemies/FieldPlayer.json using "
         "Prefabs/Enemies/Parts/Character.json: "
         "Level1/FieldPlayer: scale: [0, 0] leaves the shapes within it without area"},
        {"CameraData.json", R"({"cameraSizes": [{"levelSize": "Small", "cameraSize": -1}]})",
         "level Standard 1",
         "CameraData.json: cameraSizes: entry 1: cameraSize: -1.0 is not within 0 to 100"},
        {"CameraData.json", R"({"cameraSizes": [{"levelSize": "Medium", "cameraSize": 3}]})",
         "level Standard 1",
         "CameraData.json: cameraSizes: Medium: cameraSize: 3 shows less than the 7.2 to each side"},
        // Parts that are read long after the template that leaves them out.
        {"Prefabs/Enemies/FieldPlayer.json",
         replaced("Prefabs/Enemies/FieldPlayer.json", R"("ragdoll": "Prefabs/Ragdolls/FieldPlayer",)"),
         "level Standard 1",
         "using Prefabs/Enemies/FieldPlayer.json using Prefabs/Enemies/Parts/Character.json: "
         "Level1/FieldPlayer: "
         "NPCEntity: ragdollPrefab: this must be set"},
        {"Prefabs/Enemies/FieldPlayer.json",
         replaced("Prefabs/Enemies/FieldPlayer.json",
                  R"("torso": "Pictures/Enemies/TrainingGround/Team/Torso",)"),
         "level Standard 1",
         "Prefabs/Enemies/FieldPlayer.json using Prefabs/Enemies/Parts/Character.json: "
         "Level1/FieldPlayer: EnemySkin: skinParts: Body has no picture"},
        {"Prefabs/UI/GameRoomUI.json",
         replaced(
             "Prefabs/UI/GameRoomUI.json",
             R"("EndPanelsFactory": {"winPanel": "Prefabs/UI/WinPanel", "losePanelNoAmmo": )"
             R"("Prefabs/UI/LosePanelNoAmmo", "losePanelHostageDead": "Prefabs/UI/LosePanelHostageDead"},)"),
         "level Standard 1",
         "GameRoom/GameRoomUI (Scenes/GameRoom.json using Prefabs/UI/GameRoomUI.json using "
         "Prefabs/UI/Kit/Screen.json) "
         "needs a EndPanelsFactory component"},
        {"CabinetsData.json",
         replaced("CabinetsData.json", R"("trophiesSlotCount": 3)", R"("trophiesSlotCount": -2147483648)"),
         "wait 3",
         "CabinetsData.json: cabinets: entry 1: trophiesSlotCount: -2147483648 is not within 1 to 10"},
        {"LevelsData.ini", levels + "\n[Level_81]\nworldId=4\nlevelId=21\ngoldBullets=0", "level Standard 81",
         "Levels/Level81.json: there is no such template for Standard level 81"},
    };
    for (const Case& broken : cases) {
        // A file such as Levels/Level1.json needs its folder in the extra assets first.
        fs::create_directories((options.extraAssets.front() / broken.file).parent_path());
        AddAsset(broken.file, broken.content);
        const DriveResult result = Drive(broken.script);
        // Status 2 tells an orderly refusal from a run that ended well or crashed.
        EXPECT_EQ(result.status, 2) << broken.message;
        EXPECT_THAT(result.log, testing::HasSubstr(broken.message));
        // Left in place, this file would stop the game in the next case too, before or instead of
        // the fault meant there.
        fs::remove(options.extraAssets.front() / broken.file);
    }
}

// Here the template is refused while it is being made in the test's own scene, so no run of the
// game is needed for each case.
class BrokenTemplateTest : public SceneTest {
protected:
    /// Each template, made on a shelf, is refused with an error that holds its message.
    static void ExpectEachRefused(std::span<const std::pair<const char*, const char*>> cases) {
        Object& shelf = Object::Create("Shelf");
        shelf.SetActive(false);
        for (const auto& [json, message] : cases) {
            try {
                Template::Parse(json).Create({.parent = &shelf});
                // Reached only when Create threw nothing. It does not throw itself, so the
                // remaining cases still run.
                ADD_FAILURE() << json << " was taken";
            } catch (const ContentError& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr(message)) << json;
            }
        }
    }
};

// Sets one reference of a shipped template to null through a small template that uses it, and so
// proves that the field is really required.
TEST_F(BrokenTemplateTest, AReferenceLeftUnsetIsRefusedWithThePlace) {
    struct Case {
        const char* base;
        // Component.field on the template's root, or Object:Component.field for a component on an
        // object of that name within it.
        const char* unset;
        const char* message;
    };
    const Case cases[] = {
        {"Prefabs/Props/Wall", "BeamLook.picture", "BeamLook: picture: this must be set"},
        {"Prefabs/Props/Ground", "TerrainLook.body", "TerrainLook: body: this must be set"},
        {"Prefabs/Player/Kicker", "CharacterShootingLine.ballRenderer",
         "CharacterShootingLine: ballRenderer: this must be set"},
        {"Prefabs/UI/WinPanel", "UI_WinPanelAnimation.WinPanel",
         "UI_WinPanelAnimation: WinPanel: this must be set"},
        {"Scenes/GameRoom", "GameController:GameController.endPanelsFactory",
         "GameController: GameController: endPanelsFactory: this must be set"},
        {"Scenes/GameRoom", "GameController:GameController.skinsSetter",
         "GameController: GameController: skinsSetter: this must be set"},
        {"Scenes/GameRoom", "GameController:GameController.levelBackground",
         "GameController: GameController: levelBackground: this must be set"},
    };
    Object& shelf = Object::Create("Shelf");
    shelf.SetActive(false);
    for (const Case& broken : cases) {
        // Templates are read once: each case has a file of its own.
        const std::string name = fmt::format("Broken{}", &broken - cases);
        // The doubled braces come out single. The first case writes Broken0.json with {"use":
        // "Prefabs/Props/Wall", "set": {"BeamLook.picture": null}}.
        AddAsset(name + ".json",
                 fmt::format(R"({{"use": "{}", "set": {{"{}": null}}}})", broken.base, broken.unset));
        const std::string file = fmt::format("{}.json using {}.json", name, broken.base);
        try {
            Template(name).Create({.parent = &shelf});
            ADD_FAILURE() << broken.unset << " was not missed";
        } catch (const ContentError& error) {
            // The error must begin with the file that holds the null and only then name the one it
            // uses, here "Broken0.json using Prefabs/Props/Wall.json".
            EXPECT_THAT(error.what(), testing::StartsWith(file)) << broken.unset;
            EXPECT_THAT(error.what(), testing::HasSubstr(broken.message));
        }
        // The untouched base must still load, which shows that the null caused the refusal and
        // that the failed attempt left no damage behind.
        EXPECT_NO_THROW(Template(broken.base).Create({.parent = &shelf})) << broken.base;
    }
}

TEST_F(BrokenTemplateTest, ANumberOutOfAllSenseIsRefusedWithThePlace) {
    // Entries of a list are counted from 1 in the messages. A number may be written differently
    // there: 1e7 comes back as 10000000.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"use": "Prefabs/Props/Spikes", "set": {"Spikes.spikesCount": 1000000}})",
         "Spikes: spikesCount: 1000000 is not within 0 to 100"},
        {R"({"use": "Prefabs/Props/Magnet", "set": {"CirclePathCreator.resolution": 100000}})",
         "CirclePathCreator: resolution: 100000 is not within 0 to 360"},
        {R"({"components": {"ParticleSystem": {"bursts": [{"time": 0, "count": 2000000000}]}}})",
         "ParticleSystem: bursts: entry 1: count: 2000000000 is not within 0 to 1000"},
        {R"({"components": {"ParticleSystem": {"startLifetime": [1, 1e9]}}})", "is not within 0 to 60"},
        {R"({"components": {"Label": {"fontSize": 1e7}}})", "Label: fontSize: 10000000"},
        {R"({"components": {"Label": {"minFontSize": -1}}})", "Label: minFontSize: -1"},
        {R"({"use": "Prefabs/Shots/GrenadeCountdown", "set": {"Number:WorldText.fontSize": 500}})",
         "WorldText: fontSize: 500"},
    };
    ExpectEachRefused(cases);
}

TEST_F(BrokenTemplateTest, AShapeWithoutAreaIsRefusedWithThePlaceAndAMirroredOneIsTaken) {
    // 1e400 is too large for a double and becomes infinity, which is refused as out of range and
    // not as a lack of area. A scale given as one number holds for both axes, hence [0, 0]. In
    // Flat the shape sits in a child, so the scale of a parent counts as well.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"components": {"BoxCollider": {"size": [0, 1]}}})", "BoxCollider: size: [0, 1] is not"},
        {R"({"components": {"BoxCollider": {"size": [2, -1]}}})", "BoxCollider: size: [2, -1] is not"},
        {R"({"components": {"CircleCollider": {"radius": 0}}})", "CircleCollider: radius: 0 is not"},
        {R"({"components": {"CircleCollider": {"radius": -0.5}}})", "CircleCollider: radius: -0.5 is not"},
        {R"({"components": {"CircleCollider": {"radius": 1e400}}})", "CircleCollider: radius: inf is out"},
        {R"({"name": "Flat", "scale": [1, 0], "children": [{"components": {"CircleCollider": {}}}]})",
         "Inline: Shelf/Flat: scale: [1, 0] leaves the shapes within it without area"},
        {R"({"children": [{"name": "Gone", "scale": 0, "components": {"BoxCollider": {}}}]})",
         "Gone: scale: [0, 0] leaves the shapes within it without area"},
        {R"({"scale": [1e400, 1], "components": {"BoxCollider": {}}})", "scale: inf is out of range"},
    };
    ExpectEachRefused(cases);
    Object& shelf = Object::Create("Shelf");
    shelf.SetActive(false);
    // A mirror turns no shape inside out, and what has no shape may shrink to nothing.
    for (const char* json : {R"({"scale": [-1, 1], "components": {"BoxCollider": {"size": [2, 1]}}})",
                             R"({"scale": [-1, -2], "children": [{"components": {"CircleCollider": {}}}]})",
                             R"({"scale": 0, "components": {"SpriteRenderer": {}}})"}) {
        // Negative scales are fine although a negative size is refused above, and a scale of 0
        // passes because a SpriteRenderer is no shape.
        EXPECT_NO_THROW(Template::Parse(json).Create({.parent = &shelf})) << json;
    }
}

// The language ends the name of each test, so one language can be run by a filter.
INSTANTIATE_TEST_SUITE_P(InBothLanguages, ContentTest, testing::Values("en", "pl"),
                         [](const auto& run) { return run.param; });

}  // namespace
}  // namespace gridlash
