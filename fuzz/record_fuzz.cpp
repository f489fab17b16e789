// The saved record from every side a stored text can reach it: as the JSON document, as the
// encrypted stored text, and, for inputs that are a preference file, through the store that
// reads the file at start. Whatever the bytes, reading either gives a record or throws
// std::runtime_error; any other exception, a crash or a sanitizer report is a fault. A record
// that was read must also survive a save and a load unchanged.
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "core/record/encrypted_prefs.hpp"
#include "core/record/record_json.hpp"
#include "fuzz_target.hpp"
#include "platform/pref_store.hpp"

namespace {

namespace fs = std::filesystem;

// The game's own passphrase, so that a real saved text in the corpus decrypts.
constexpr const char* kPassphrase = "KOLDVRUMBE";

void round_trip(const core::GameData& g) {
    const std::string doc = core::write_record_json(g);
    const core::GameData again = core::read_record_json(doc);
    if (core::write_record_json(again) != doc) fuzz::fault("the record reads back differently");
    const core::GameData decrypted =
        EncryptedPrefs::GetClass_String<core::GameData>("gameData", EncryptedPrefs::Encrypt(doc));
    if (core::write_record_json(decrypted) != doc) fuzz::fault("the record decrypts differently");
}

void as_document(std::string_view text) {
    core::GameData g;
    try {
        g = core::read_record_json(text);
    } catch (const std::runtime_error&) {
        return;
    }
    round_trip(g);
}

void as_stored_text(std::string_view text) {
    core::GameData g;
    try {
        g = EncryptedPrefs::GetClass_String<core::GameData>("gameData", text);
    } catch (const std::runtime_error&) {
        return;
    }
    round_trip(g);
}

const fs::path& scratch() {
    static const fs::path dir = [] {
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path d = base / ("lastwall-fuzz-record-" + std::to_string(::getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

// The preference file as the game opens it: a damaged file is set aside and a fresh store begun,
// anything else the store cannot use throws std::runtime_error.
void as_preference_file(std::string_view bytes) {
    const fs::path& dir = scratch();
    for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    {
        std::ofstream out(dir / "prefs.db", std::ios::binary);
        out.write(bytes.data(), std::streamsize(bytes.size()));
    }
    try {
        plat::PrefStore prefs(dir.string());
        const std::string key = EncryptedPrefs::HashedName("gameData");
        if (prefs.type(key) == plat::PrefType::String) as_stored_text(prefs.get_string(key));
        prefs.set_int("fuzz", 1);
        prefs.commit();
    } catch (const std::runtime_error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quiet();
    static const bool keyed = [] {
        EncryptedPrefs::Init(kPassphrase);
        return true;
    }();
    (void)keyed;
    const std::string_view in = fuzz::bytes(data, size);
    if (in.substr(0, 16) == std::string_view("SQLite format 3\0", 16)) {
        as_preference_file(in);
        return 0;
    }
    as_document(in);
    as_stored_text(in);
    return 0;
}
