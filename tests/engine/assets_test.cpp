// Text files from the asset folder.
#include "engine/assets.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TEST(Assets, ReadsFilesWholeAndNamesAMissingOne) {
    std::string pattern = (fs::temp_directory_path() / "lastwall-assets-XXXXXX").string();
    // mkdtemp swaps the trailing X's for a unique suffix inside the buffer itself, so the pattern
    // must be a writable string, not a literal.
    const fs::path dir = mkdtemp(pattern.data());
    fs::create_directories(dir / "tables");
    // The explicit 15 keeps the NUL and the b after it; built from the bare literal, the string
    // would end after 13 bytes.
    const std::string bytes("key,text\r\n1,a\0b", 15);
    std::ofstream(dir / "tables" / "Words.csv", std::ios::binary) << bytes;
    // The asset folder is shared state that outlives this test, so it is put back below.
    const std::string before = eng::assets::dir();
    eng::assets::set_dir(dir.string());

    EXPECT_TRUE(eng::assets::exists("tables/Words.csv"));
    EXPECT_EQ(eng::assets::read_text("tables/Words.csv"), bytes);
    for (const char* missing : {"tables/None.csv", "tables"}) {
        EXPECT_FALSE(eng::assets::exists(missing));
        try {
            eng::assets::read_text(missing);
            ADD_FAILURE() << missing;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find((dir / missing).string()), std::string::npos) << e.what();
        }
    }
    eng::assets::set_dir(before);
    fs::remove_all(dir);
}
