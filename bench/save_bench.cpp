// One whole save of the player record (document, TripleDES, Base64, preference write and the
// commit to disk) beside its two heavy parts done bare in the same run: the cipher over a document
// of the same size, and one SQLite transaction writing a value of the same size the way the store
// does. The whole save should cost no more than 1.5 times the two bare parts together.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/record/encrypted_prefs.hpp"
#include "core/record/record_json.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "platform/pref_store.hpp"

namespace {

namespace fs = std::filesystem;

// A record as a player some hours in has it: most arrays partly filled.
core::GameData played_record() {
    core::GameData g;
    g.playerName = "482113Player";
    g.playerLevel = 27;
    g.gold = 123456789;
    g.HVIRUS = 98765.4321;
    for (int i = 0; i < 100; ++i) {
        g.Ability_Lv.at(std::size_t(i)) = i % 13;
        g.Item_Material.at(std::size_t(i)) = i * 37 % 1000;
        g.Zombie_Attract_Lv.at(std::size_t(i)) = i % 9;
        g.Zombie_Attract_Bool.at(std::size_t(i)) = i < 30;
    }
    for (int i = 1; i < 50; ++i) {
        g.Weapon_Inven.at(std::size_t(i)) = 1 + i % 50;
        g.Weapon_Inven_Plus.at(std::size_t(i)) = i % 11;
        g.Weapon_Inven_Sp.at(std::size_t(i)) = i % 27;
    }
    for (int i = 0; i < 20; ++i) g.LastTime_Buff.at(std::size_t(i)) = float(i) * 13.37f;
    return g;
}

struct TempDir {
    fs::path path;
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "lastwall-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

void whole_save(benchmark::State& state) {
    eng::log::set_echo(false);
    TempDir dir;
    plat::PrefStore prefs(dir.path.string());
    eng::World world;
    world.provide(prefs);
    EncryptedPrefs::Init("KOLDVRUMBE");
    core::GameData g = played_record();
    for (auto _ : state) {
        ++g.gold;  // a new value every time, as after a purchase
        EncryptedPrefs::SetClass("gameData", g);
        if (!prefs.commit()) state.SkipWithError("commit failed");
    }
    state.counters["document_bytes"] = double(core::write_record_json(g).size());
    EncryptedPrefs::Forget();
}

void bare_cipher(benchmark::State& state) {
    const std::string plain = core::write_record_json(played_record());
    unsigned char key[16];
    for (int i = 0; i < 16; ++i) key[i] = static_cast<unsigned char>(i * 31 + 7);
    std::string out(plain.size() + 16, '\0');
    for (auto _ : state) {
        std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                            &EVP_CIPHER_CTX_free);
        int n = 0, tail = 0;
        auto* o = reinterpret_cast<unsigned char*>(out.data());
        EVP_EncryptInit_ex(ctx.get(), EVP_des_ede_ecb(), nullptr, key, nullptr);
        EVP_EncryptUpdate(ctx.get(), o, &n, reinterpret_cast<const unsigned char*>(plain.data()),
                          int(plain.size()));
        EVP_EncryptFinal_ex(ctx.get(), o + n, &tail);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.counters["document_bytes"] = double(plain.size());
}

void bare_sqlite_write(benchmark::State& state) {
    TempDir dir;
    sqlite3* db = nullptr;
    if (sqlite3_open((dir.path / "prefs.db").c_str(), &db) != SQLITE_OK) {
        state.SkipWithError("open failed");
        return;
    }
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE prefs(key BLOB PRIMARY KEY, value)", nullptr, nullptr, nullptr);
    // A stored value of the size a save writes: Base64 of the padded cipher text.
    const std::size_t size = (core::write_record_json(played_record()).size() / 8 + 1) * 8 * 4 / 3 + 4;
    std::string value(size, 'Q');
    const std::string key = EncryptedPrefs::HashedName("gameData");
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", -1, &upsert, nullptr);
    int i = 0;
    for (auto _ : state) {
        value[std::size_t(i++ % 64)] ^= 1;
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_reset(upsert);
        sqlite3_bind_blob(upsert, 1, key.data(), int(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, value.data(), int(value.size()), SQLITE_STATIC);
        if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError("write failed");
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    state.counters["value_bytes"] = double(size);
}

BENCHMARK(whole_save)->Unit(benchmark::kMicrosecond);
BENCHMARK(bare_cipher)->Unit(benchmark::kMicrosecond);
BENCHMARK(bare_sqlite_write)->Unit(benchmark::kMicrosecond);

}  // namespace
