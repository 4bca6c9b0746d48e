#pragma once

namespace gridlash {

enum class LevelSize { Small, Medium, Large };

}  // namespace gridlash
