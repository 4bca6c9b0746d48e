/*
 * Builds a notification from the asset's data, looking up both texts by key at the moment of the
 * call. The due time is also fixed then, so a result kept for an hour before sending is due an
 * hour sooner after it is sent.
 */
#include "services/reminders/NotificationAsset.h"

#include "frame/language/LanguageController.h"

namespace gridlash {

void NotificationAsset::Describe(Type<NotificationAsset>& type) {
    type.Field("_id", &NotificationAsset::_id);
    type.Field("_title", &NotificationAsset::_title);
    type.Field("_message", &NotificationAsset::_message);
    type.Field("_delay", &NotificationAsset::_delay);
}

Notification NotificationAsset::CreateNotification() const {
    const LanguageController& language = *LanguageController::instance();
    return {.title = language.GetString(_title),
            .text = language.GetString(_message),
            .fireTime = Calendar::LocalNow() + _delay.ToTimeSpan()};
}

}  // namespace gridlash
