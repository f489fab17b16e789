#pragma once
// The game's window and its loop: events in, a frame, a drawing, then sleep to the target rate.
//
//   app::Window window;
//   window.run(world);  // until the window is closed or the game asks to quit
#include <memory>

struct SDL_Window;

namespace eng {
class World;
}

namespace app {

// Where the loop reads the time and how it waits; tests step a fake one.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual double now() = 0;  // seconds, from any start
    virtual void sleep(double seconds) = 0;
};

struct WindowSize {
    int width = 0, height = 0;
    bool operator==(const WindowSize&) const = default;
};

// The size a window asked for takes on a screen whose free area is usable_width x usable_height:
// scaled, keeping its shape, to about two thirds of that height, and never past what the area holds
// with a title bar.
WindowSize fit_to_screen(WindowSize want, int usable_width, int usable_height);

class Window {
  public:
    struct Options {
        int width = 1280, height = 720;
        bool hidden = false;  // for tests
        // Off: the window opens before the asset folder is known, and set_icon() comes later.
        bool icon = true;
        // The size fitted to the first screen (fit_to_screen): a 1280 x 720 window on a 1280 x 720
        // screen would lose its bottom edge below it, and on a large screen it would be small.
        bool fit_screen = false;
    };
    Window();
    explicit Window(Options options);  // throws std::runtime_error when no window can be opened
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Runs frames until the window is closed or world.quit_requested(). The clock defaults to the
    // system's steady clock.
    void run(eng::World& world, Clock* clock = nullptr);
    // Feeds pending window events to the world; false once the window was closed.
    bool pump(eng::World& world);

    // The baked folder's icon.png on the title bar, when there is one.
    void set_icon();

    SDL_Window* handle() const;
    bool paused() const;  // minimised or without focus

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace app
