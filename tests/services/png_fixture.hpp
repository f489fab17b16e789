#pragma once
// Picture fixtures for the download tests: the game's icon, and the same with a header that claims
// a size far beyond what may be decoded (with its checksum mended, so only the size is wrong).
#include <array>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace test {

inline std::string icon_png() {
    std::ifstream in(std::string(LW_ASSET_DIR) + "/icon.png", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The icon, saying it is `side` pixels wide and high.
inline std::string png_claiming(std::uint32_t side) {
    std::string png = icon_png();
    for (int at : {16, 20})
        for (int i = 0; i < 4; ++i) png[std::size_t(at + i)] = char((side >> (24 - 8 * i)) & 0xFF);
    const std::uint32_t crc = crc32(std::string_view(png).substr(12, 17));  // "IHDR" and its 13 bytes
    for (int i = 0; i < 4; ++i) png[std::size_t(29 + i)] = char((crc >> (24 - 8 * i)) & 0xFF);
    return png;
}

}  // namespace test
