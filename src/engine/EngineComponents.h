#pragma once

namespace gridlash {

/// Makes the engine's own components known to templates.
void RegisterEngineComponents();

}  // namespace gridlash
