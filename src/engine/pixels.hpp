#pragma once
// Pictures that arrive while running, such as a downloaded banner: PNG or JPEG bytes decoded to RGBA.
#include <cstdint>
#include <string_view>
#include <vector>

namespace eng {

struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // straight alpha, rows top first
    bool empty() const { return width <= 0 || height <= 0; }
};

// Throws std::runtime_error with the decoder's reason when the bytes are no picture it reads.
Pixels decode_image(std::string_view bytes);

// The same with one decoder only, whatever else the bytes might pass for: for bytes from outside
// whose kind and size were read from their header first.
enum class ImageKind { Png, Jpeg };
Pixels decode_image(std::string_view bytes, ImageKind kind);

}  // namespace eng
