/*
 * Counts the time shown, moves the progress bar with it and lets the back key close the card.
 * After 1 of 4 seconds the bar stands at 0.25; closing early does not count as watched.
 */
#include "platform/PlaceholderAdvert.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"

namespace gridlash {

void PlaceholderAdvert::Describe(Type<PlaceholderAdvert>& type) {
    type.Field("runningSeconds", &PlaceholderAdvert::runningSeconds);
    type.Required("progress", &PlaceholderAdvert::progress);
    type.State("secondsShown", &PlaceholderAdvert::secondsShown);
    type.Operation("Close", &PlaceholderAdvert::Close);
}

void PlaceholderAdvert::OnFrame() {
    secondsShown += Time::RealDelta();
    progress->SetValue(secondsShown / runningSeconds);
    if (Input::KeyWentDown(Input::Key::Back)) Close();
}

}  // namespace gridlash
