#pragma once
// Whole objects kept in the preference store in a form a person reading the preference file
// cannot read or edit: the object's JSON document, encrypted with two-key TripleDES (ECB, PKCS7
// padding) and stored as Base64 under a key that is the MD5 digest of the object's name.
//
// The stored format must not change, or saved games are lost: the key is MD5(UTF-8 passphrase),
// the preference key is the name's 16 digest bytes read as UTF-8 (each stray byte becomes U+FFFD)
// and written back as UTF-8, and the value is standard Base64 with "=" padding and no line breaks.
//
// Failures throw: std::runtime_error for text that is not Base64, does not decrypt under the key
// or is not a JSON object of the record, and for any use of the key before Init.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/record/game_data.hpp"

class EncryptedPrefs {
  public:
    EncryptedPrefs() = delete;

    // The key: MD5 of the passphrase's UTF-8 bytes. Nothing else keeps the passphrase.
    static void Init(std::string_view passphrase);
    static bool Ready();
    // Forgets the key (tests; a new world's manager calls Init again).
    static void Forget();

    static void SetClass(std::string_view name, const core::GameData& data);
    static std::string GetStringData(std::string_view name, const core::GameData& data);
    template <class T>
    static T GetClass(std::string_view name);
    template <class T>
    static T GetClass_String(std::string_view name, std::string_view text);
    static bool HasKey(std::string_view name);
    static void DeleteKey(std::string_view name);
    static void DeleteAll();

    // The pieces, for tests, tools and the benchmark.
    static std::string HashedName(std::string_view name);  // the preference key, as UTF-8 bytes
    static std::string Encrypt(std::string_view plain);    // Base64 of the cipher text
    static std::string Decrypt(std::string_view base64);   // the plain bytes; throws as above
    // The stored text of a name; throws when there is no entry.
    static std::string StoredText(std::string_view name);
};

template <>
core::GameData EncryptedPrefs::GetClass<core::GameData>(std::string_view name);
template <>
core::GameData EncryptedPrefs::GetClass_String<core::GameData>(std::string_view name, std::string_view text);

namespace core {

// The pieces underneath, shared with tests and the benchmark.
std::string md5(std::string_view bytes);  // 16 raw bytes
// Bytes read as UTF-8, each byte outside a well-formed sequence replaced by U+FFFD, written back.
std::string sanitize_utf8(std::string_view bytes);
std::string base64_encode(std::string_view bytes);
std::string base64_decode(std::string_view text);  // strict: throws on anything but padded Base64

}  // namespace core
