/*
 * Tests unpacking of downloaded archives and the demo components that play a downloaded game or
 * video. Start serves the given bytes, spawns a component pointed at them and waits for it to
 * finish. Archive builds the zip files, both well formed ones and ones whose names lead out of the
 * target folder. Results are read from the files on disk, the journal, the log and the texture
 * shown.
 */
#include <zip.h>

#include "engine/storage/Zip.h"
#include "engine/ui/RawImage.h"
#include "services/house_ads/HouseAdsTest.h"

namespace gridlash {
namespace {

namespace fs = std::filesystem;

class DemosTest : public HouseAdsTest {
protected:
    DemosTest() { options.settings.push_back("sampleVideoAddress=" + server.Address("/sample")); }

    /// Each file holds its own name.
    fs::path Archive(const std::vector<std::string>& names) const {
        const fs::path file = scratch.Path() / "archive.zip";
        // Truncating empties the file left by an earlier call, so archives don't pile up entries.
        zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const std::string& name : names) {
            // The library keeps a pointer to the name's bytes and reads them when closing, so the
            // strings must live until then; the caller's vector sees to that.
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, name.data(), name.size(), 0), 0);
        }
        zip_close(zip);
        return file;
    }

    void Start(const char* component, const std::string& download) {
        // The reply has to be in place before the component is spawned with its address.
        server.Serve("/download", {download});
        Spawn(fmt::format(R"({{"components": {{"{}": {{"Url": "{}"}}}}}})", component,
                          server.Address("/download")));
        Wait(1.2);
    }
};

TEST_F(DemosTest, AnArchiveThatLeadsOutOfItsFolderIsRefusedWhole) {
    const fs::path folder = scratch.Path() / "inner/game";
    const fs::path outside = scratch.Path() / "inner/escaped";
    // Tries a direct step up, one hidden behind a subfolder, a backslash and an absolute path.
    // Resolved from inner/game, "a/../../escaped" would land in inner/escaped.
    for (const std::string name : {"../escaped", "a/../../escaped", "..\\escaped", outside.c_str()}) {
        EXPECT_FALSE(Zip::Unpack(Archive({"index.html", name}), folder)) << name;
        // Not even the harmless index.html, which comes first, may be written: the names are
        // judged before anything is unpacked.
        EXPECT_FALSE(fs::exists(scratch.Path() / "inner")) << name;
    }
}

TEST_F(DemosTest, TheWebViewUnpacksAGameAndOpensItsPage) {
    Start("WebView", "not an archive");
    EXPECT_EQ(JournalCount("open"), 0);

    // "..ball.png" merely begins with two dots and doesn't lead upwards, so it must be unpacked
    // like any other file.
    Start("WebView", ReadWholeFile(Archive({"index.html", "empty/", "art/..ball.png"})));
    const std::string page = "file://" + (options.dataFolder / "game/index.html").string();
    EXPECT_EQ(ReadWholeFile(options.dataFolder / "game/art/..ball.png"), "art/..ball.png");
    EXPECT_EQ(JournalCount("open " + page), 1);
    EXPECT_TRUE(Logged("CallOnStarted[" + page + "]") && Logged("CallOnLoaded[" + page + "]"));
}

TEST_F(DemosTest, TheVideoDemosShowWhatTheyDownloaded) {
    Start("WebViewVideo", Video());
    EXPECT_EQ(ReadWholeFile(options.dataFolder / "video/video.mp4"), Video());
    // The page names the video by a relative path, so both files must lie in the same folder.
    EXPECT_THAT(ReadWholeFile(options.dataFolder / "video/index.html"),
                testing::HasSubstr(R"(width="400" height="600" src="video.mp4")"));
    EXPECT_EQ(JournalCount("open file://"), 1);

    server.Serve("/sample", {Video()});
    Spawn(R"({"use": "Prefabs/UI/Kit/Screen", "children": [
        {"use": "HouseAds/Parts/VideoSurface", "components": {"GetVideoFromUrlAndPlay": {}}}]})");
    Wait(1.2);
    // A bright red value shows that a frame reached the texture; a bound is used because video
    // coding seldom returns a colour exactly.
    EXPECT_GT(Scene::Find<RawImage>()->texture.Pixels().At(0, 0).r, 200);
}

}  // namespace
}  // namespace gridlash
