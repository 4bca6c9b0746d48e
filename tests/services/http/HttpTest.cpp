/*
 * Checks web requests, the requester built on them and the retrying downloaders against a loopback
 * server. A test serves a reply, sends, lets frames run and then looks at what the callbacks
 * gathered in the fixture's lists. The server's own record of requests is the second witness: it
 * shows how often something was sent, and that a refused request never arrived.
 */
#include "services/http/GenericDownloader.h"
#include "services/http/LittleHttpNetworkRequester.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace gridlash {
namespace {

using testing::Each;
using testing::ElementsAre;
using Manner = LoopbackServer::Manner;
using TimeReply = NetworkGetServerTimeResponseData;

class TimeDownloader : public GenericDownloaderJson<TimeReply, TimeReply> {};
class FileDownloader : public GenericDownloaderBytes<DummyInputDTO, OutputBytesDTO> {};

class HttpTest : public SceneTest, public ILittleReceiver {
protected:
    void OnMessageReceived(const LittleResponse& response) override { responses.push_back(response); }

    LittleResponse Post(const std::string& address, const std::string& data = "") {
        LittleHttpNetworkRequester::instance()->SendRequest({address, data, {this, *this}});
        return NextResponse();
    }

    LittleResponse Download(const std::string& address) {
        LittleHttpNetworkRequester::instance()->DownloadSprite({address, "", {this, *this}});
        return NextResponse();
    }

    // Insists that nothing came back before the frame ran, then hands over the reply and leaves
    // the list empty for the next call. The tests count on one frame being enough; without a
    // reply, at(0) throws.
    LittleResponse NextResponse() {
        EXPECT_TRUE(responses.empty()) << "answered within the call";
        driver->RunFrames(1);
        return std::exchange(responses, {}).at(0);
    }

    // A good reply leaves two events, the server's time and then the request's id as text, such as
    // "noon" and "7". The last callback turns a reply with an empty time into nullopt, which makes
    // the downloader treat it as a bad one and try again.
    TimeDownloader& AskForTime() {
        auto& downloader = Object::Create("Downloader").Add<TimeDownloader>();
        downloader.SetRequestDataAndSend(
            server.Address("/time"), 7, {"?"},
            {this, [this](const TimeReply&, const TimeReply& out) { events.push_back(out.server_time); }},
            {this, [this](std::uint64_t id) { events.push_back(std::to_string(id)); }},
            [](const TimeReply& out) { return out.server_time.empty() ? std::nullopt : std::optional(out); });
        return downloader;
    }

    // Brackets the next attempt from both sides. For 7 seconds, no request may arrive in the first
    // 6.9, and exactly one must have arrived 0.1 seconds and a sixtieth later. The wait is
    // measured from the call, so call it right after the previous attempt.
    void ExpectNextAttemptAfter(double seconds) {
        const std::size_t before = server.Requests("/time").size();
        Wait(seconds - 0.1);
        EXPECT_EQ(server.Requests("/time").size(), before) << "sooner than " << seconds;
        Wait(0.1 + 1.0 / 60);
        EXPECT_EQ(server.Requests("/time").size(), before + 1) << "later than " << seconds;
    }

    LoopbackServer server;
    std::vector<LittleResponse> responses;
    std::vector<std::string> events;
};

TEST_F(HttpTest, PostsJsonAndSendsAZeroByteForNoData) {
    server.Serve("/post", {"żółw"});
    const LittleResponse response = Post(server.Address("/post?t=19"));
    EXPECT_TRUE(response.result);
    EXPECT_EQ(response.data, "żółw");
    EXPECT_EQ(response.address, server.Address("/post?t=19"));

    // Serving the path again changes the reply but keeps the record, so both posts are expected
    // below.
    server.Serve("/post", {""});
    EXPECT_TRUE(Post(server.Address("/post"), R"({"a":"ą"})").result);
    EXPECT_THAT(
        server.Requests("/post"),
        ElementsAre(testing::FieldsAre("POST", "/post?t=19", "application/json", std::string(1, '\0')),
                    testing::FieldsAre("POST", "/post", "application/json", R"({"a":"ą"})")));
}

TEST_F(HttpTest, AFailureCarriesNoData) {
    server.Serve("/bad", {"sorry", 400});
    server.Serve("/short", {.body = "half", .manner = Manner::CutsOff});
    // One byte over the limit for replies to a post.
    server.Serve("/long", {std::string(WebRequest::maxPostReply + 1, ' ')});
    // Redirects to itself, so only a limit on redirects can end it.
    server.Serve("/loop", {"", 307, "/loop"});
    server.Serve("/fine", {"fine"});
    const std::string noScheme = server.Address("/fine").substr(std::string_view("http://").size());

    // The address with a zero byte at its end must be refused as a whole: read as a C string, it
    // would stop at the zero and fetch /fine.
    for (const std::string& address :
         {server.Address("/bad"), server.Address("/short"), server.Address("/long"), server.Address("/loop"),
          server.Address("/fine") + '\0', noScheme, std::string("http://127.0.0.1:1/"), std::string()}) {
        const LittleResponse response = Post(address);
        EXPECT_FALSE(response.result) << address;
        EXPECT_EQ(response.data, "") << address;
    }
    // A failed result alone would not tell whether the two spoiled addresses of /fine had still
    // been sent.
    EXPECT_TRUE(server.Requests("/fine").empty());
}

TEST_F(HttpTest, PicturesComeOnlyFromTheWebAndWithinLimits) {
    // A real picture, so it can only be refused for where it lies, not for its content.
    const std::string localFile = (scratch.Path() / "local.png").string();
    WriteTestFile(localFile, PngOfSize(4, 4));
    server.Serve("/a.png", {PngOfSize(30, 20)});
    server.Serve("/moved", {"", 302, "/a.png"});
    server.Serve("/to-file", {"", 302, "file://" + localFile});
    server.Serve("/wide.png", {PngOfSize(Texture::defaultMaxSide + 1, 1)});
    // The picture at the front is small and valid; the spaces after it push the whole reply over
    // the limit by the size of that picture.
    server.Serve("/heavy.png", {PngOfSize(4, 4) + std::string(WebRequest::maxGetReply, ' ')});
    server.Serve("/junk.png", {"<html>"});

    const LittleResponse response = Download(server.Address("/moved"));
    ASSERT_TRUE(response.result);
    // The response names the address that was asked for, not the one the redirect led to, so a
    // receiver can match it to its request.
    EXPECT_EQ(response.address, server.Address("/moved"));
    EXPECT_EQ(response.requestType, LittleRequestType::SpriteDownloadRequest);
    EXPECT_EQ(response.sprite.Size(), Vec2(30, 20));
    EXPECT_EQ(response.sprite.Pivot(), Vec2(0.5f));

    for (const std::string& address :
         {"file://" + localFile, server.Address("/to-file"), server.Address("/wide.png"),
          server.Address("/heavy.png"), server.Address("/junk.png"), server.Address("/missing.png")}) {
        const LittleResponse refused = Download(address);
        EXPECT_FALSE(refused.result || refused.sprite) << address;
    }
}

TEST_F(HttpTest, AServerWithAnUntrustedCertificateIsToldNothing) {
    LoopbackServer impostor(LoopbackServer::Security::SelfSigned);
    impostor.Serve("/fine", {"fine"});
    WebRequest request = WebRequest::Get(impostor.Address("/fine"), 60);
    request.Start();
    driver->RunFrames(1);
    EXPECT_THAT(request.Error(), testing::HasSubstr("certificate"));
    // The error could also come after the request had gone out. The empty record shows that the
    // server did not get one.
    EXPECT_TRUE(impostor.Requests("/fine").empty());
}

TEST_F(HttpTest, AServerThatHangsHoldsUpNeitherPollingNorOtherRequests) {
    server.Serve("/hang", {.manner = Manner::Hangs});
    server.Serve("/fine", {"fine"});
    {
        WebRequest stuck = WebRequest::Get(server.Address("/hang"), 300);
        WebRequest other = WebRequest::Get(server.Address("/fine"), 300);
        stuck.Start();
        // The loop below polls without running frames, and goes on until the hanging request has
        // reached the server too. Otherwise stuck might be unfinished merely because it had not
        // been sent yet.
        other.Start();
        while (!other.IsDone() || server.Requests("/hang").empty()) WebRequest::PollAll();
        EXPECT_EQ(other.Reply(), "fine");
        EXPECT_FALSE(stuck.IsDone());
    }

    // The same path with a limit of one second: the request has to end by itself, as a failure.
    WebRequest impatient = WebRequest::Get(server.Address("/hang"), 1);
    impatient.Start();
    driver->RunFrames(1);
    EXPECT_TRUE(impatient.IsDone());
    EXPECT_FALSE(impatient.Succeeded());
}

TEST_F(HttpTest, AFileTakesItsTimeWhileItMovesAndIsRefusedByItsLength) {
    // Five seconds in all, against a stall limit of three: thirty times the pause between two pieces, which
    // no busy machine stretches so far.
    server.Serve("/slow.bin", {.body = std::string(4000, 's'), .manner = Manner::Trickles, .pieces = 50});
    server.Serve("/huge.bin", {.body = std::string(40 << 20, 'h'), .manner = Manner::Trickles});
    // No length is announced here, so the excess shows only by counting what arrives. The body is
    // one byte too long.
    server.Serve("/endless.bin",
                 {.body = std::string(WebRequest::maxGetReply + 1, 'e'), .manner = Manner::Unsized});

    // The limit of 3 seconds is for a stall, not for the whole transfer. The 50 pieces of 80 bytes
    // come about 0.1 seconds apart, so the file takes 5 seconds and succeeds only if progress
    // starts the limit anew.
    WebRequest slow = WebRequest::Get(server.Address("/slow.bin"), 3);
    slow.Start();
    WebRequest::FinishAll();
    EXPECT_TRUE(slow.Succeeded()) << slow.Error();
    EXPECT_EQ(slow.Reply().size(), 4000u);

    // The server trickles it in pieces of 2 MiB: reading up to the limit would take 16 of them.
    WebRequest huge = WebRequest::Get(server.Address("/huge.bin"), 60);
    huge.Start();
    WebRequest::FinishAll();
    // 4 MiB is two pieces out of the 40 MiB on offer, so the refusal has to come from the
    // announced length.
    EXPECT_LE(server.TrickledBytes("/huge.bin"), std::size_t{4} << 20);

    WebRequest endless = WebRequest::Get(server.Address("/endless.bin"), 60);
    endless.Start();
    WebRequest::FinishAll();
    for (const WebRequest* refused : {&huge, &endless}) {
        EXPECT_FALSE(refused->Succeeded());
        EXPECT_TRUE(refused->WasTooLong());
    }
    EXPECT_FALSE(slow.WasTooLong());
}

TEST_F(HttpTest, ADownloaderWaitsLongerAfterEachBadReplyEvenWhilePaused) {
    // Stops the game's clock. The attempts below come only if the downloader's waits do not depend
    // on it.
    Time::SetScale(0);
    server.Serve("/time", {"{broken"});
    // The handle turns empty when the downloader is gone, which the last line of the test checks.
    const Handle downloader(&AskForTime());
    driver->RunFrames(1);

    // Each new reply is in place before the attempt that will meet it. The bad ones are broken
    // JSON, an empty time, and a good body with status 500; the waits after them are 2, 7 and 12
    // seconds, five more each time.
    server.Serve("/time", {R"({"server_time":""})"});
    ExpectNextAttemptAfter(2);
    server.Serve("/time", {R"({"server_time":"noon"})", 500});
    ExpectNextAttemptAfter(7);
    EXPECT_TRUE(events.empty());
    // The unknown key "more" must not spoil an otherwise good reply.
    server.Serve("/time", {R"({"server_time":"noon","more":1})"});
    ExpectNextAttemptAfter(12);

    EXPECT_THAT(events, ElementsAre("noon", "7"));
    EXPECT_THAT(server.Bodies("/time"), Each(R"({"server_time":"?"})"));
    EXPECT_FALSE(downloader);
}

TEST_F(HttpTest, AskingAgainCutsTheWaitShortButNeverDoublesAnAttempt) {
    // Nothing is served at /time in this test, so every attempt fails and another one follows.
    TimeDownloader& downloader = AskForTime();
    // The first attempt is already under way, so this must not add a second one: the count stays
    // at 1.
    downloader.ResetWaitTime();
    driver->RunFrames(1);
    EXPECT_EQ(server.Requests("/time").size(), 1u);
    ExpectNextAttemptAfter(2);

    Wait(1);
    // One second into the wait of 7, this brings the third attempt at once. The waits then begin
    // again at 2 and 7 instead of going on to 12.
    downloader.ResetWaitTime();
    driver->RunFrames(1);
    EXPECT_EQ(server.Requests("/time").size(), 3u);
    ExpectNextAttemptAfter(2);
    ExpectNextAttemptAfter(7);
}

TEST_F(HttpTest, AFileDownloaderRetriesAnEmptyBodyAndNeedsNoListener) {
    server.Serve("/file", {""});
    const Handle downloader(&Object::Create("Downloader").Add<FileDownloader>());
    // All callbacks are left empty, so both the bad and the good reply must be handled without
    // calling them.
    downloader->SetRequestDataAndSend(server.Address("/file"), 0, {}, {}, {}, {});
    Wait(1);
    EXPECT_TRUE(downloader);

    server.Serve("/file", {"bytes"});
    // Together with the second before, this makes 2.1 seconds, just past the first retry at 2.
    // That retry is the request at index 1.
    Wait(1.1);
    EXPECT_FALSE(downloader);
    EXPECT_EQ(server.Requests("/file").at(1).method, "GET");
}

}  // namespace
}  // namespace gridlash
