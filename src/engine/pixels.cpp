#include "engine/pixels.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace eng {

Pixels decode_image(std::string_view bytes) {
    if (bytes.empty()) throw std::runtime_error("image cannot be read: no bytes");
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* raw = in ? IMG_Load_RW(in, 1) : nullptr;
    if (!raw) throw std::runtime_error(std::string("image cannot be read: ") + IMG_GetError());
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) throw std::runtime_error(std::string("image cannot be converted: ") + SDL_GetError());
    Pixels p;
    p.width = s->w;
    p.height = s->h;
    p.rgba.resize(std::size_t(p.width) * std::size_t(p.height) * 4);
    SDL_LockSurface(s);
    for (int y = 0; y < p.height; ++y)
        std::memcpy(&p.rgba[std::size_t(y) * std::size_t(p.width) * 4],
                    static_cast<const std::uint8_t*>(s->pixels) + std::size_t(y) * std::size_t(s->pitch),
                    std::size_t(p.width) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return p;
}

}  // namespace eng
