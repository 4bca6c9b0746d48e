/*
 * Converts between bytes and Base64 text with nettle, in buffers sized up front by the library's
 * length macros.
 */
#include "engine/storage/Base64.h"

#include <nettle/base64.h>

#include "engine/core/Error.h"

namespace gridlash::Base64 {

std::string Encode(std::string_view bytes) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    return text;
}

std::string Decode(std::string_view text) {
    // This is an upper bound: "TWE=" reserves 3 bytes but holds 2. The decoder stores the true
    // count in length, and the resize cuts off the rest.
    std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
    std::size_t length = bytes.size();
    base64_decode_ctx decoder;
    base64_decode_init(&decoder);
    auto* output = reinterpret_cast<uint8_t*>(bytes.data());
    if (!base64_decode_update(&decoder, &length, output, text.size(), text.data()) ||
        !base64_decode_final(&decoder)) {
        throw ContentError("not Base64 text");
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace gridlash::Base64
