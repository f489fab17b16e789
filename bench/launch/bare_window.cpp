// The yardstick for the game's launch: an SDL window and renderer made exactly as the game makes
// its own, one cleared frame presented, and nothing else. It prints the moment that frame was
// presented on the monotonic clock, in the same words as the game's log, then waits for the
// window to be closed (or SIGTERM) so that its memory can be read meanwhile.
#include <SDL.h>

#include <cstdio>
#include <ctime>
#include <initializer_list>

namespace {

double monotonic_seconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

SDL_Renderer* make_renderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    for (const char* driver : {"opengl", "opengles2", ""}) {
        if (*driver) SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
        SDL_Renderer* r =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        if (r) return r;
    }
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

}  // namespace

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare window: cannot start video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL;
    SDL_Window* window =
        SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, flags);
    if (!window) {
        std::fprintf(stderr, "bare window: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Renderer* renderer = make_renderer(window);
    if (!renderer) {
        std::fprintf(stderr, "bare window: cannot draw: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 20, 28, 48, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::fprintf(stderr, "first frame drawn at %.6f s on the monotonic clock\n", monotonic_seconds());
    std::fflush(stderr);

    SDL_Event e;
    bool open = true;
    while (open && SDL_WaitEvent(&e))
        if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
            open = false;
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
