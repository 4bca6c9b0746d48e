#pragma once

namespace gridlash {

/// Which way something sets out along its path; the number is the sign of its motion.
enum class WalkerMoveDirection { Backwards = -1, Stop = 0, Forward = 1 };

}  // namespace gridlash
