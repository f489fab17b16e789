#include "services/promo/promo_picture.hpp"

#include <cctype>
#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

namespace promo {
namespace {

std::uint32_t big_endian(std::string_view b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + std::size_t(i)]);
    return v;
}

std::optional<PictureSize> png_size(std::string_view b) {
    // The signature, then the first chunk, which must be IHDR: width and height in 4 bytes each.
    if (b.size() < 24 || b.substr(0, 8) != std::string_view("\x89PNG\r\n\x1a\n", 8) ||
        b.substr(12, 4) != "IHDR")
        return std::nullopt;
    const std::uint32_t w = big_endian(b, 16, 4), h = big_endian(b, 20, 4);
    if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return std::nullopt;
    // Every chunk must lie within the bytes, up to the closing IEND: the decoder, asked to skip a
    // chunk that runs past the end, reads on without end.
    for (std::size_t at = 8;;) {
        if (at + 12 > b.size()) return std::nullopt;
        const std::size_t length = big_endian(b, at, 4);
        if (length > b.size() - at - 12) return std::nullopt;
        if (b.substr(at + 4, 4) == "IEND") break;
        at += 12 + length;
    }
    return PictureSize{int(w), int(h)};
}

std::optional<PictureSize> jpeg_size(std::string_view b) {
    if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF || static_cast<unsigned char>(b[1]) != 0xD8)
        return std::nullopt;
    std::size_t at = 2;
    // Segments until the first start of frame, which holds the size.
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) return std::nullopt;
        const unsigned marker = static_cast<unsigned char>(b[at + 1]);
        if (marker == 0xFF) {
            ++at;  // fill byte
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        const std::size_t length = big_endian(b, at + 2, 2);
        if (length < 2) return std::nullopt;
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > b.size()) return std::nullopt;
            const std::uint32_t h = big_endian(b, at + 5, 2), w = big_endian(b, at + 7, 2);
            if (w == 0 || h == 0) return std::nullopt;
            return PictureSize{int(w), int(h)};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> picture_size(std::string_view bytes) {
    if (auto s = png_size(bytes)) return s;
    return jpeg_size(bytes);
}

eng::Pixels decode_picture(std::string_view bytes) {
    const std::optional<PictureSize> size = picture_size(bytes);
    if (!size) throw std::runtime_error("the picture is no PNG or JPEG");
    if (size->width > kPictureSide || size->height > kPictureSide)
        throw std::runtime_error(
            fmt::format("the picture is too large: {} by {}", size->width, size->height));
    // Only the decoder of the kind the header was read as: the bytes of a JPEG header may also
    // pass for another kind, whose size was never checked.
    eng::Pixels pixels =
        eng::decode_image(bytes, png_size(bytes) ? eng::ImageKind::Png : eng::ImageKind::Jpeg);
    if (pixels.empty()) throw std::runtime_error("the picture is empty");
    return pixels;
}

std::string escape_segment(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '~')
            out += char(c);
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

std::string file_address(std::string_view store, std::string_view file_id) {
    while (!store.empty() && store.back() == '/') store.remove_suffix(1);
    return fmt::format("{}/{}", store, escape_segment(file_id));
}

std::string picture_address(std::string_view store, std::string_view file_id) {
    return file_address(store, file_id) + "/data";
}

}  // namespace promo
