#pragma once
// Downloaded promotion pictures: sizes read from the header before anything is decoded, so that a
// small file that would unpack to gigabytes is refused, and addresses in the makers' file store.
#include <optional>
#include <string>
#include <string_view>

#include "engine/pixels.hpp"

namespace promo {

// The largest picture taken, a side in pixels.
inline constexpr int kPictureSide = 4096;

struct PictureSize {
    int width = 0, height = 0;
};
// The size a PNG or JPEG says it has, or nothing for other or damaged bytes.
std::optional<PictureSize> picture_size(std::string_view bytes);

// Decodes a downloaded picture; throws std::runtime_error when it is no PNG or JPEG, too large or
// undecodable.
eng::Pixels decode_picture(std::string_view bytes);

// A path segment with everything but letters, digits and "-_~" written as %XX; dots too, so that
// an id of ".." stays one segment.
std::string escape_segment(std::string_view text);
// A file of the store: its address, one slash, the escaped id.
std::string file_address(std::string_view store, std::string_view file_id);
// A picture of the store: the file's address followed by "/data".
std::string picture_address(std::string_view store, std::string_view file_id);

}  // namespace promo
