/*
 * Encrypts and decrypts a copy of the input in place with nettle, either as raw bytes or wrapped
 * in Base64 text. Each call sets up its own cipher, because CBC changes the stored vector as it
 * goes.
 */
#include "engine/storage/DES.h"

#include <algorithm>

#include <nettle/cbc.h>
#include <nettle/des.h>

#include "engine/core/Error.h"
#include "engine/storage/Base64.h"

namespace gridlash::DES {
namespace {

using Cipher = struct CBC_CTX(des_ctx, DES_BLOCK_SIZE);

Cipher MakeCipher(std::string_view key) {
    // The copy into the vector below relies on this length, as the vector holds one block.
    if (key.size() != keySize) {
        throw FatalError("a key for saved games must have {} characters, not {}", keySize, key.size());
    }
    Cipher cipher;
    des_set_key(&cipher.ctx, reinterpret_cast<const uint8_t*>(key.data()));
    std::ranges::copy(key, cipher.iv);
    return cipher;
}

}  // namespace

std::string Encrypt(std::string_view messageBytes, std::string_view passwordBytes) {
    Cipher cipher = MakeCipher(passwordBytes);
    // 13 bytes get three bytes of value 3; 16 bytes get a whole block of eights, so the last byte
    // always tells how much to remove.
    const std::size_t padding = DES_BLOCK_SIZE - messageBytes.size() % DES_BLOCK_SIZE;
    std::string bytes(messageBytes);
    bytes.append(padding, static_cast<char>(padding));

    auto* blocks = reinterpret_cast<uint8_t*>(bytes.data());
    CBC_ENCRYPT(&cipher, des_encrypt, bytes.size(), blocks, blocks);
    return bytes;
}

std::string Decrypt(std::string_view encryptedMessageBytes, std::string_view passwordBytes) {
    Cipher cipher = MakeCipher(passwordBytes);
    std::string bytes(encryptedMessageBytes);
    // Ruling out empty input also keeps back() below valid.
    if (bytes.empty() || bytes.size() % DES_BLOCK_SIZE != 0) throw ContentError("cut short");

    auto* blocks = reinterpret_cast<uint8_t*>(bytes.data());
    CBC_DECRYPT(&cipher, des_decrypt, bytes.size(), blocks, blocks);

    const std::size_t padding = static_cast<uint8_t>(bytes.back());
    // The range is checked first, so the comparison covers at most one block.
    if (padding < 1 || padding > DES_BLOCK_SIZE || !bytes.ends_with(std::string(padding, bytes.back()))) {
        throw ContentError("does not decrypt with this key");
    }
    bytes.erase(bytes.size() - padding);
    return bytes;
}

std::string EncryptToBase64(std::string_view message, std::string_view key) {
    return Base64::Encode(Encrypt(message, key));
}

std::string DecryptFromBase64(std::string_view base64, std::string_view key) {
    return Decrypt(Base64::Decode(base64), key);
}

}  // namespace gridlash::DES
