/*
 * Keeps a schedule of notifications in a JSON file and tells from the clock which of them have
 * been delivered. No schedule stays in memory between calls: a method that needs it loads the
 * whole file, and one that changes it saves the whole file again. An entry stays after its time
 * has come, until CancelAllDisplayed removes it or a new one is sent under its id. Off Android the
 * calls return early and leave the file alone.
 */
#include "platform/LocalNotifications.h"

#include <algorithm>
#include <vector>

#include "engine/core/TryParseRecord.h"
#include "engine/storage/SavedFiles.h"
#include "platform/Device.h"
#include "platform/Journal.h"

namespace gridlash {
namespace {

struct StoredNotification {
    static void Describe(Type<StoredNotification>& type) {
        type.Field("id", &StoredNotification::id);
        type.Field("channel", &StoredNotification::channel);
        type.Field("title", &StoredNotification::title);
        type.Field("text", &StoredNotification::text);
        type.Field("fireTime", &StoredNotification::fireTime);
        type.Field("smallIcon", &StoredNotification::smallIcon);
        type.Field("largeIcon", &StoredNotification::largeIcon);
    }

    // Compares text, so it holds only while both sides come from Calendar::Format. A time equal to
    // the present one already counts as delivered.
    bool IsDelivered() const { return fireTime <= Calendar::Format(Calendar::LocalNow()); }

    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    /// As the calendar formats it, which sorts by time.
    std::string fireTime;
    std::string smallIcon;
    std::string largeIcon;
};

struct Schedule {
    static void Describe(Type<Schedule>& type) { type.Field("notifications", &Schedule::notifications); }

    static std::filesystem::path File() { return Device::DataFolder() / "notifications.json"; }

    /// A damaged file, or one that cannot be read, reads as empty: the game schedules its reminders again
    /// anyway.
    static Schedule Load() {
        return TryParseRecord<Schedule>(SavedFiles::ReadOrEmpty(File())).value_or(Schedule());
    }

    void Save() const { SavedFiles::WriteOwn(File(), ToJson(*this).Dump()); }

    // The pointer leads into this schedule's vector: it is valid only while the schedule lives and
    // its entries are not changed. Null means that no entry has the id.
    const StoredNotification* Find(int id) const {
        const auto found = std::ranges::find(notifications, id, &StoredNotification::id);
        return found == notifications.end() ? nullptr : &*found;
    }

    std::vector<StoredNotification> notifications;
};

bool IsAvailable() {
    return Device::Platform() == RuntimePlatform::Android;
}

}  // namespace

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    if (IsAvailable()) Journal::Record("notification", "channel " + channel.id);
}

int LocalNotifications::Send(const Notification& notification, const std::string& channelId) {
    if (!IsAvailable()) return -1;

    // Clear of the small numbers that callers choose for themselves.
    int id = 1000;
    // Delivered entries still hold their ids here. With 1000 and 1001 stored the next is 1002;
    // once 1000 is cleared, it is given out again.
    const Schedule schedule = Schedule::Load();
    while (schedule.Find(id)) ++id;
    Send(notification, channelId, id);
    return id;
}

void LocalNotifications::Send(const Notification& notification, const std::string& channelId, int id) {
    if (!IsAvailable()) return;

    const std::string fireTime = Calendar::Format(notification.fireTime);
    Schedule schedule = Schedule::Load();
    // Removing the old entry first keeps ids unique, which Find relies on, as it stops at the
    // first match.
    std::erase_if(schedule.notifications, [id](const auto& stored) { return stored.id == id; });
    // The values go in by position, so their order must follow the order of the fields in
    // StoredNotification.
    schedule.notifications.push_back({id, channelId, notification.title, notification.text, fireTime,
                                      notification.smallIcon, notification.largeIcon});
    schedule.Save();
    Journal::Record("notification", fmt::format("{} at {}: {}", id, fireTime, notification.title));
}

NotificationStatus LocalNotifications::Status(int id) {
    if (!IsAvailable()) return NotificationStatus::Unavailable;

    const Schedule schedule = Schedule::Load();
    const StoredNotification* stored = schedule.Find(id);
    // A delivered notification that has since been cleared also ends up here.
    if (!stored) return NotificationStatus::Unknown;
    return stored->IsDelivered() ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

void LocalNotifications::CancelAllDisplayed() {
    if (!IsAvailable()) return;

    Schedule schedule = Schedule::Load();
    const auto cleared =
        std::erase_if(schedule.notifications, [](const auto& stored) { return stored.IsDelivered(); });
    // With nothing removed, the file need not be written again.
    if (cleared == 0) return;
    schedule.Save();
    Journal::Record("notification", fmt::format("cleared {}", cleared));
}

}  // namespace gridlash
