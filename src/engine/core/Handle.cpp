/*
 * Keeps the throw for empty handles out of the template.
 */
#include "engine/core/Handle.h"

#include <stdexcept>

namespace gridlash {

void ThrowEmptyHandle() {
    throw std::logic_error("an object was needed that was never set or is gone");
}

}  // namespace gridlash
