/*
 * Turns a player record into text for the preference store and back. Saving goes from JSON through
 * TripleDES and Base64 to a string preference under a hashed name; loading runs those steps in
 * reverse and repairs the UTF-8 before parsing. Both directions share one process-wide key, which
 * Init must set first, while hashing names, looking them up and deleting them work without it. The
 * cipher and Base64 steps throw std::runtime_error on bad input instead of returning part of a
 * record.
 */
#include "core/record/encrypted_prefs.hpp"

#include <openssl/evp.h>

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>

#include "core/record/record_json.hpp"
#include "core/services.hpp"

namespace core {
namespace {

// Empty before Init and after Forget, so having no key stays distinct from every possible key
// value.
std::optional<std::array<unsigned char, 16>> g_secret;

const std::array<unsigned char, 16>& secret() {
    if (!g_secret) throw std::runtime_error("the encrypted store has no key yet");
    return *g_secret;
}

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// One fresh cipher per call, as every save is a whole new document.
std::string run_cipher(std::string_view in, bool encrypt) {
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) throw std::runtime_error("could not make a cipher");
    // Two-key TripleDES: the 16 bytes are keys one and two, key three is key one again.
    if (EVP_CipherInit_ex(ctx.get(), EVP_des_ede_ecb(), nullptr, secret().data(), nullptr, encrypt ? 1 : 0) !=
        1)
        throw std::runtime_error("could not set up TripleDES");
    // EVP pads to whole 8-byte blocks by default, adding 1 to 8 bytes: 10 bytes become 16, and 16
    // become 24. The 16 spare bytes cover that in both directions.
    std::string out(in.size() + 16, '\0');
    int n = 0, tail = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &n, reinterpret_cast<const unsigned char*>(in.data()),
                         int(in.size())) != 1)
        throw std::runtime_error("TripleDES failed");
    // Encrypting writes the padded last block here; decrypting checks and strips the padding,
    // which is where a wrong key usually shows.
    if (EVP_CipherFinal_ex(ctx.get(), o + n, &tail) != 1)
        throw std::runtime_error(encrypt ? "TripleDES failed"
                                         : "the stored text does not decrypt (wrong key, or damaged)");
    out.resize(std::size_t(n + tail));
    return out;
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for anything outside the alphabet, including '=', which base64_decode handles before
// calling this.
int sixbits(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Length of the well-formed UTF-8 sequence at s[i], or 0.
std::size_t utf8_sequence(std::string_view s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) return 1;
    std::size_t len = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    // 0xC0 and 0xC1 could only start overlong forms, so they fall through to 0, as do stray
    // continuation bytes.
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        if (c == 0xE0) lo = 0xA0;  // no overlong forms
        if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    // Must come before the reads below, since a sequence cut off at the end of the text would
    // index past it.
    if (i + len > s.size()) return 0;
    if (b(i + 1) < lo || b(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < len; ++k)
        if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
    return len;
}

}  // namespace

// Returns the 16 raw digest bytes, not hex text; Init uses them directly as the key.
std::string md5(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &n, EVP_md5(), nullptr) != 1 || n != 16)
        throw std::runtime_error("MD5 failed");
    return std::string(reinterpret_cast<const char*>(digest), n);
}

// Well-formed text comes back unchanged. A bad byte is skipped alone, so a valid character right
// after it survives; each one grows from one byte to three.
std::string sanitize_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        if (const std::size_t len = utf8_sequence(bytes, i)) {
            out.append(bytes.substr(i, len));
            i += len;
        } else {
            out += "\xEF\xBF\xBD";  // U+FFFD for this one byte
            ++i;
        }
    }
    return out;
}

std::string base64_encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned v = unsigned(p[i]) << 16 | unsigned(p[i + 1]) << 8 | p[i + 2];
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // One or two bytes are left over. The single byte "M" (0x4D) gives v = 0x4D0000, sextets 19
    // and 16, and so "TQ==".
    if (const std::size_t rest = bytes.size() - i) {
        const unsigned v = unsigned(p[i]) << 16 | (rest == 2 ? unsigned(p[i + 1]) << 8 : 0u);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// Strict: whitespace is refused, and '=' may stand only in the last two places of the final group,
// so "TQ=A" throws. Empty text decodes to an empty string.
std::string base64_decode(std::string_view text) {
    if (text.size() % 4 != 0) throw std::runtime_error("the stored text is not Base64 (length)");
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + std::size_t(k)];
            if (c == '=' && last && k >= 2) {
                v[k] = 0;
                ++pad;
                continue;
            }
            v[k] = pad ? -1 : sixbits(c);  // nothing may follow padding
            if (v[k] < 0) throw std::runtime_error("the stored text is not Base64");
        }
        const unsigned bits =
            unsigned(v[0]) << 18 | unsigned(v[1]) << 12 | unsigned(v[2]) << 6 | unsigned(v[3]);
        // "TQ==" gives bits 0x4D0000 with pad 2, so only this byte, 0x4D, is written.
        out += char(bits >> 16);
        if (pad < 2) out += char((bits >> 8) & 255);
        if (pad < 1) out += char(bits & 255);
    }
    return out;
}

}  // namespace core

// A second call replaces the key, after which texts written under a different passphrase no longer
// decrypt.
void EncryptedPrefs::Init(std::string_view passphrase) {
    const std::string key = core::md5(passphrase);
    std::array<unsigned char, 16> k{};
    for (std::size_t i = 0; i < 16; ++i) k[i] = static_cast<unsigned char>(key[i]);
    core::g_secret = k;
}

bool EncryptedPrefs::Ready() { return core::g_secret.has_value(); }
void EncryptedPrefs::Forget() { core::g_secret.reset(); }

// Every lookup goes through this mapping, so changing it would leave existing records unfound. The
// digest is arbitrary bytes, hence the conversion to valid UTF-8.
std::string EncryptedPrefs::HashedName(std::string_view name) { return core::sanitize_utf8(core::md5(name)); }

std::string EncryptedPrefs::Encrypt(std::string_view plain) {
    return core::base64_encode(core::run_cipher(plain, true));
}

std::string EncryptedPrefs::Decrypt(std::string_view base64) {
    const std::string cipher = core::base64_decode(base64);
    // Padding makes even empty plain text one full block, so Encrypt never produces an empty
    // cipher.
    if (cipher.empty() || cipher.size() % 8 != 0)
        throw std::runtime_error("the stored text is not whole TripleDES blocks");
    return core::run_cipher(cipher, false);
}

// The name plays no part in the result. Local saves and cloud snapshots both use this text, so
// either can be read by GetClass_String.
std::string EncryptedPrefs::GetStringData(std::string_view, const core::GameData& data) {
    return Encrypt(core::write_record_json(data));
}

void EncryptedPrefs::SetClass(std::string_view name, const core::GameData& data) {
    // Built in full before the store is touched, so a missing key or failed cipher throws with the
    // previous record still in place.
    const std::string text = GetStringData(name, data);
    core::prefs().set_string(HashedName(name), text);
}

std::string EncryptedPrefs::StoredText(std::string_view name) {
    auto& prefs = core::prefs();
    const std::string key = HashedName(name);
    // A value of another type throws too; DataManager then copies it aside as text.
    if (prefs.type(key) != plat::PrefType::String)
        throw std::runtime_error("no stored text under '" + std::string(name) + "'");
    return prefs.get_string(key);
}

template <>
core::GameData EncryptedPrefs::GetClass_String<core::GameData>(std::string_view, std::string_view text) {
    return core::read_record_json(core::sanitize_utf8(Decrypt(text)));
}

template <>
core::GameData EncryptedPrefs::GetClass<core::GameData>(std::string_view name) {
    return GetClass_String<core::GameData>(name, StoredText(name));
}

// Tests presence only, so GetClass can still throw after this returns true.
bool EncryptedPrefs::HasKey(std::string_view name) { return core::prefs().has(HashedName(name)); }
void EncryptedPrefs::DeleteKey(std::string_view name) { core::prefs().erase(HashedName(name)); }
// Erases through the shared preference store, where DataManager also keeps plain values such as
// USERID and Language.
void EncryptedPrefs::DeleteAll() { core::prefs().erase_all(); }
