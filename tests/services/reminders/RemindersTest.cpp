/*
 * Checks how the reminders' schedule file fares over several launches. Drive launches the game in
 * a process of its own and Launch in this one; both use the same data folder, so each finds the
 * file the other left. The tests look at the file as text or ask for a reminder's status.
 */
#include <sys/stat.h>

#include "engine/storage/Files.h"
#include "services/reminders/NotificationManager.h"
#include "support/GameTest.h"

namespace gridlash {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class RemindersTest : public GameTest {
protected:
    std::filesystem::path ScheduleFile() const { return options.dataFolder / "notifications.json"; }
    std::string Schedule() const { return Files::Read(ScheduleFile()).value_or(""); }

    // Each reminder has one fireTime, so the default counts reminders. A missing file reads as
    // empty text and gives 0.
    int ScheduledCount(std::string_view text = "fireTime") const {
        const std::string schedule = Schedule();
        int count = 0;
        for (auto at = schedule.find(text); at != std::string::npos; at = schedule.find(text, at + 1)) {
            ++count;
        }
        return count;
    }
};

TEST_F(RemindersTest, ASecondLaunchMovesTheRemindersInsteadOfDoublingThem) {
    ASSERT_EQ(Drive("until MainMenuController\nwait 0.1", "--language pl").status, 0);
    EXPECT_EQ(ScheduledCount(), 3);
    EXPECT_THAT(Schedule(), HasSubstr("Gwiazdki czekają"));
    EXPECT_THAT(Schedule(), HasSubstr("icon_1"));

    // The first launch was in Polish and this one is in English, so the changed text shows that
    // the entries were rewritten, while the count of 3 shows that none were added.
    Launch();
    Play("wait 30\nscene MainMenu\nwait 0.05");
    EXPECT_TRUE(Logged("status: Scheduled"));
    EXPECT_EQ(ScheduledCount(), 3);
    EXPECT_THAT(Schedule(), HasSubstr("Stars are waiting"));
    EXPECT_THAT(Schedule(), HasSubstr(Calendar::Format(Calendar::LocalNow() + 24h)));
    EXPECT_EQ(ScheduledCount("icon_0"), 3);
    EXPECT_EQ(ScheduledCount("icon_1"), 3);
}

TEST_F(RemindersTest, ALaunchClearsWhatWasDeliveredAndADamagedScheduleStartsAfresh) {
    Launch();
    Files::Write(ScheduleFile(), "{ not a schedule");
    const int past = NotificationManager::RegisterNotification({"Past", "", Calendar::LocalNow() - 1h});
    const int future = NotificationManager::RegisterNotification({"Future", "", Calendar::LocalNow() + 1h});
    EXPECT_EQ(LocalNotifications::Status(past), NotificationStatus::Delivered);

    // An update gives the delivered reminder a time in the future, yet its id must be unknown
    // after the next launch. The reminder that was still to come must survive.
    NotificationManager::UpdateScheduledNotification({"Revived", "", Calendar::LocalNow() + 1h}, past);
    ASSERT_EQ(Drive("wait 0.1").status, 0);
    EXPECT_EQ(LocalNotifications::Status(past), NotificationStatus::Unknown);
    EXPECT_EQ(LocalNotifications::Status(future), NotificationStatus::Scheduled);
}

TEST_F(RemindersTest, AScheduleThatIsNoFileIsNeitherWaitedOnNorInTheWay) {
    // Opening a pipe for reading normally waits until somebody writes, and nobody does here, so a
    // plain open would hang the launch. Three reminders afterwards mean that a readable schedule
    // took its place.
    ASSERT_EQ(mkfifo(ScheduleFile().c_str(), 0600), 0);
    const DriveResult result = Drive("until MainMenuController\nwait 0.1");
    ASSERT_EQ(result.status, 0) << result.log;
    EXPECT_EQ(ScheduledCount(), 3);
}

TEST_F(RemindersTest, OtherPlatformsScheduleNothing) {
    ASSERT_EQ(Drive("until MainMenuController\nwait 0.1", "--set platform=Linux").status, 0);
    EXPECT_FALSE(Files::Exists(ScheduleFile()));
}

}  // namespace

}  // namespace gridlash
