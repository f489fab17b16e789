// The cross-promotion downloads: the list (JSON) and the picture's header, on the same bytes.
// The list either reads whole or not at all; the header reader must agree with the decoder on
// every picture the decoder opens, or the size limit could be passed by a lying header.
#include <string>

#include "fuzz_target.hpp"
#include "services/promo/cross_promo.hpp"
#include "services/promo/promo_picture.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quiet();
    const std::string_view in = fuzz::bytes(data, size);
    (void)promo::parse_promo_list(in);

    const std::optional<promo::PictureSize> header = promo::picture_size(in);
    if (!header) return 0;
    if (header->width <= 0 || header->height <= 0) fuzz::fault("a picture size that is not positive");
    // Decoding is the slow part: small pictures only, which is where the mutations land anyway.
    if (header->width > 512 || header->height > 512) return 0;
    try {
        const eng::Pixels pixels = promo::decode_picture(in);
        if (pixels.width != header->width || pixels.height != header->height)
            fuzz::fault("the decoded picture is not the size its header gave");
    } catch (const std::runtime_error&) {
    }
    return 0;
}
