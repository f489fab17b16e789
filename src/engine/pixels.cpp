/*
 * Both overloads of decode_image share one helper, which has SDL_image decode the bytes from
 * memory, converts the surface to RGBA32 and copies it into a gapless Pixels.
 */
#include "engine/pixels.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace eng {

namespace {

Pixels decode(std::string_view bytes, const ImageKind* kind) {
    if (bytes.empty()) throw std::runtime_error("image cannot be read: no bytes");
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* raw = nullptr;
    // The 0 leaves the stream open, as the PNG and JPEG loaders do, so the one close below serves
    // every path.
    if (in && !kind) raw = IMG_Load_RW(in, 0);
    if (in && kind) raw = *kind == ImageKind::Png ? IMG_LoadPNG_RW(in) : IMG_LoadJPG_RW(in);
    if (in) SDL_RWclose(in);
    if (!raw) throw std::runtime_error(std::string("image cannot be read: ") + IMG_GetError());
    // JPEG and palette pictures come in other layouts; the copy below counts on four bytes a
    // pixel.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) throw std::runtime_error(std::string("image cannot be converted: ") + SDL_GetError());
    Pixels p;
    p.width = s->w;
    p.height = s->h;
    p.rgba.resize(std::size_t(p.width) * std::size_t(p.height) * 4);
    SDL_LockSurface(s);
    // Row by row, since pitch may exceed width * 4; at width 3, row 2 lands at byte 24 of rgba.
    for (int y = 0; y < p.height; ++y)
        std::memcpy(&p.rgba[std::size_t(y) * std::size_t(p.width) * 4],
                    static_cast<const std::uint8_t*>(s->pixels) + std::size_t(y) * std::size_t(s->pitch),
                    std::size_t(p.width) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return p;
}

}  // namespace

Pixels decode_image(std::string_view bytes) { return decode(bytes, nullptr); }
Pixels decode_image(std::string_view bytes, ImageKind kind) { return decode(bytes, &kind); }

}  // namespace eng
