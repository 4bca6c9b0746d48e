#pragma once

namespace gridlash {

/// Makes every component of the game known to templates.
void RegisterGameComponents();

}  // namespace gridlash
