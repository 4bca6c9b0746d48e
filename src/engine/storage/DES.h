#pragma once

#include <string>
#include <string_view>

/// The cipher of the saved games: DES-CBC with PKCS7 padding, the 8-byte key doubling as the initialisation
/// vector. It discourages casual editing and keeps no secrets.
///
/// Input that does not decrypt is a ContentError. A key of the wrong length is a plain FatalError.
namespace gridlash::DES {

inline constexpr std::size_t keySize = 8;

std::string Encrypt(std::string_view messageBytes, std::string_view passwordBytes);
std::string Decrypt(std::string_view encryptedMessageBytes, std::string_view passwordBytes);

std::string EncryptToBase64(std::string_view message, std::string_view key);
std::string DecryptFromBase64(std::string_view base64, std::string_view key);

}  // namespace gridlash::DES
