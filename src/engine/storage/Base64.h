#pragma once

#include <string>
#include <string_view>

/// The standard alphabet, padded, without line breaks.
namespace gridlash::Base64 {

std::string Encode(std::string_view bytes);

/// White space is skipped; anything else that is not Base64 is a ContentError.
std::string Decode(std::string_view text);

}  // namespace gridlash::Base64
