/*
 * Exercises the local cloud service: signing in, opening, reading and committing snapshots, and
 * reporting achievements, all kept in one account file. The service answers through callbacks, so
 * the helpers turn a request into a blocking call by waiting for a flag. Open and Commit leave
 * their result in a shared status field, which tests read straight after the call. A second
 * service on the same file plays the part of another device.
 */
#include "platform/LocalCloudGameService.h"
#include "support/FileSizeLimit.h"
#include "support/GameTest.h"

namespace gridlash {

namespace {

class CloudGameServiceTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        cloud.SignIn({}, false);
        // Signing in is not finished when the call returns; the wait below gives it time before a
        // test makes its first request.
        EXPECT_FALSE(cloud.IsSignedIn());
        Wait(0.1);
    }

    /// The account is written by the saving thread, and a request that changed it is answered once it is.
    void WaitForTheAnswer(const bool& answered) {
        ASSERT_TRUE(WaitAlongsideTheDisk([&] { return answered; }, 30));
    }

    // The callback writes into locals of this function, so it waits for the answer before
    // returning them. The result goes to the status field, even when the opened snapshot is of no
    // use.
    CloudSnapshot Open(const std::string& name, ConflictResolution resolution) {
        CloudSnapshot opened;
        bool answered = false;
        const auto answer = [&](CloudStatus result, const CloudSnapshot& snapshot) {
            status = result;
            opened = snapshot;
            answered = true;
        };
        cloud.OpenSnapshot(name, resolution, {this, answer});
        WaitForTheAnswer(answered);
        return opened;
    }

    std::string Read(const std::string& name, ConflictResolution resolution) {
        std::string read;
        bool answered = false;
        // The result of the read itself is ignored, so after this helper the status is that of the
        // Open inside it.
        cloud.ReadSnapshot(Open(name, resolution), {this, [&](CloudStatus, const std::string& bytes) {
                                                        read = bytes;
                                                        answered = true;
                                                    }});
        WaitForTheAnswer(answered);
        return read;
    }

    CloudStatus Commit(const CloudSnapshot& snapshot, const std::string& bytes) {
        bool answered = false;
        cloud.CommitSnapshot(snapshot, {"", std::chrono::hours(1)}, bytes, {this, [&](CloudStatus result) {
                                                                                status = result;
                                                                                answered = true;
                                                                            }});
        WaitForTheAnswer(answered);
        return status;
    }

    // Declared before the service, since members are built in order and the service takes this
    // path.
    const std::filesystem::path accountFile = options.dataFolder / "cloud.json";
    LocalCloudGameService cloud{accountFile};
    CloudStatus status = CloudStatus::Success;
};

TEST_F(CloudGameServiceTest, OnlyAConflictIsSettledByTheRuleAsked) {
    using enum ConflictResolution;
    using namespace std::chrono_literals;
    for (const auto& [rule, kept] : {std::pair{LongestPlaytime, "long"}, {MostRecentlySaved, "recent"}}) {
        const CloudSnapshot shared = Open(kept, rule);
        // Both commits start from the same opened snapshot, so the second conflicts with the
        // first. The longest playtime keeps the 9 hours, the most recent save keeps the later one
        // with 1 hour.
        cloud.CommitSnapshot(shared, {"", 9h}, "long", {});
        cloud.CommitSnapshot(shared, {"", 1h}, "recent", {});
        EXPECT_EQ(Read(kept, rule), kept);

        // This commit starts from a freshly opened snapshot and so conflicts with nothing. It wins
        // with 1 second of playtime even under the longest playtime rule.
        cloud.CommitSnapshot(Open(kept, rule), {"", 1s}, "successor", {});
        EXPECT_EQ(Read(kept, rule), "successor");
    }
}

TEST_F(CloudGameServiceTest, AchievementsNeverFallAndReachAnotherDevice) {
    // Of the three reports only 40 counts: 10 would be a step back, and 140 is not cut down to 100
    // but leaves the value alone.
    for (const double percent : {40.0, 10.0, 140.0}) cloud.ReportProgress("sniper", percent, {});
    cloud.SignOut();
    // Reported while signed out, so 90 must not reach the account either.
    cloud.ReportProgress("sniper", 90, {});

    LocalCloudGameService other(accountFile);
    other.SignIn({}, true);
    Wait(0.1);
    std::vector<CloudAchievement> loaded;
    other.LoadAchievements({this, [&](const std::vector<CloudAchievement>& list) { loaded = list; }});
    Wait(0.1);

    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].id, "sniper");
    EXPECT_EQ(loaded[0].percentCompleted, 40);
}

TEST_F(CloudGameServiceTest, ABrokenAccountFailsRequestsAndIsLeftAlone) {
    // Replaces the account after sign-in, so the failure comes with the request. The file must
    // keep its exact bytes rather than be replaced by an empty account.
    WriteTestFile(accountFile, "{broken");
    Open("game", ConflictResolution::MostRecentlySaved);
    EXPECT_EQ(status, CloudStatus::InternalError);
    EXPECT_EQ(ReadWholeFile(accountFile), "{broken");
}

TEST_F(CloudGameServiceTest, ACommitIsASuccessOnlyOnceItIsStoredAndItsFailureIsItsOwn) {
    const CloudSnapshot opened = Open("game", ConflictResolution::MostRecentlySaved);
    {
        // The limit lasts for this block only. A commit of 1000 bytes cannot fit into 64, so it
        // must fail.
        const FileSizeLimit full(64);
        EXPECT_EQ(Commit(opened, std::string(1000, 'x')), CloudStatus::InternalError);
    }
    Open("game", ConflictResolution::MostRecentlySaved);
    EXPECT_EQ(status, CloudStatus::Success) << "nothing was left to store";
    // The refused bytes must not linger in memory either: the snapshot reads as empty, and the
    // next commit works normally.
    EXPECT_EQ(Read("game", ConflictResolution::MostRecentlySaved), "");

    EXPECT_EQ(Commit(Open("game", ConflictResolution::MostRecentlySaved), "stored"), CloudStatus::Success);
    EXPECT_EQ(Read("game", ConflictResolution::MostRecentlySaved), "stored");
}

}  // namespace

}  // namespace gridlash
