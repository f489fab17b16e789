/*
 * Opens the SDL window, turns its events into game input, and paces the frame loop. Each turn of
 * run() calls pump(), which converts mouse and touch positions to canvas pixels and keeps the
 * focus and minimised state; then it steps the world, draws, and sleeps until the next frame is
 * due. The renderer is attached to the window for the length of the loop only. While the window is
 * minimised the loop waits for events, and the time spent there is not passed on to the world.
 */
#include "app/window.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "engine/assets.hpp"
#include "engine/audio.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/pixels.hpp"
#include "engine/renderer.hpp"
#include "engine/world.hpp"

namespace app {

namespace {

// The clock used when run() is given none. Its zero point is arbitrary, so the loop works with
// differences; it does not jump when the system's date is changed.
class SteadyClock : public Clock {
  public:
    double now() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    void sleep(double seconds) override {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
};

// Keys the game reads; the rest are not passed on.
bool key_of(SDL_Keycode k, eng::Key& out) {
    // When no case matches, out is left unset, so callers must look at the result first.
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            out = eng::Key::Back;
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            out = eng::Key::Enter;
            return true;
        case SDLK_SPACE:
            out = eng::Key::Space;
            return true;
        case SDLK_TAB:
            out = eng::Key::Tab;
            return true;
        case SDLK_BACKSPACE:
            out = eng::Key::Backspace;
            return true;
        case SDLK_LEFT:
            out = eng::Key::Left;
            return true;
        case SDLK_RIGHT:
            out = eng::Key::Right;
            return true;
        case SDLK_UP:
            out = eng::Key::Up;
            return true;
        case SDLK_DOWN:
            out = eng::Key::Down;
            return true;
        case SDLK_F1:
            out = eng::Key::F1;
            return true;
        default:
            return false;
    }
}

// The baked folder's icon.png, when there is one, on the window's title bar and task bar.
void icon_from_assets(SDL_Window* window) {
    // The asset folder is set while the game is being made. Before that there is nothing to load,
    // and the window simply keeps its default icon.
    if (eng::assets::dir().empty() || !eng::assets::exists("icon.png")) return;
    try {
        eng::Pixels icon = eng::decode_image(eng::assets::read_text("icon.png"));
        // The surface borrows the pixels of icon without copying them, so it has to be freed
        // before icon goes out of scope. The pitch is four bytes a pixel, in R, G, B, A byte
        // order.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_RGBA32);
        if (!s) return;
        SDL_SetWindowIcon(window, s);  // SDL keeps its own copy
        SDL_FreeSurface(s);
    } catch (const std::exception& e) {
        // A bad picture is logged and no more, as the game can be played without an icon.
        eng::log::warning("window icon not set: {}", e.what());
    }
}

// Held keys repeat only where repeating helps: deleting and moving.
bool repeats(eng::Key k) {
    return k == eng::Key::Backspace || k == eng::Key::Left || k == eng::Key::Right || k == eng::Key::Up ||
           k == eng::Key::Down;
}

}  // namespace

struct Window::Impl {
    SDL_Window* window = nullptr;
    bool focused = true, minimised = false, paused = false, closed = false;
    // The finger that acts as the pointer; it means something only while finger_down is true.
    SDL_FingerID finger = 0;
    bool finger_down = false;

    // Set once the video subsystem has started, so that the destructor undoes just what was done,
    // also when the Window constructor throws halfway.
    bool video = false;

    ~Impl() {
        // The window has to go before the subsystem it belongs to.
        if (window) SDL_DestroyWindow(window);
        if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Window points (mouse) to canvas pixels, through the letterbox the drawing uses; on a dense
    // screen a point is several pixels.
    eng::Vec2 canvas_from_points(float x, float y) const {
        int ww = 0, wh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetWindowSizeInPixels(window, &pw, &ph);
        // A window 1280 points and 2560 pixels wide gives kx = 2, so a mouse at x = 100 is at
        // pixel 200 before the letterbox is taken off. With a size of zero the factor is 1, which
        // avoids a division by zero.
        const float kx = ww > 0 && pw > 0 ? float(pw) / float(ww) : 1.f;
        const float ky = wh > 0 && ph > 0 ? float(ph) / float(wh) : 1.f;
        return eng::Letterbox::fit(pw, ph).to_canvas({x * kx, y * ky});
    }

    // SDL gives finger positions as fractions of the window: 0.5 across a window of 1280 points is
    // point 640, which then takes the same path as the mouse.
    eng::Vec2 canvas_from_finger(float fx, float fy) const {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        return canvas_from_points(fx * float(ww), fy * float(wh));
    }

    // Either cause alone pauses, so a window restored without focus stays paused. The world hears
    // only of changes, however many window events arrive.
    void update_pause(eng::World& world) {
        const bool now = !focused || minimised;
        if (now == paused) return;
        paused = now;
        world.notify_pause(now);
    }
};

// Grows the wanted size until it is about two thirds of the usable height, then cuts it to what
// fits, with one scale for both sides to keep the shape. 1280x720 on a usable 3840x2160 gets scale
// 1440 / 720 = 2 and becomes 2560x1440. On a usable 1280x720 the room is 672 high, so the scale is
// 672 / 720 and the result 1195x672. Sizes of zero or less return the wish unchanged, before
// anything is divided by them.
WindowSize fit_to_screen(WindowSize want, int usable_width, int usable_height) {
    constexpr int kTitleBarRoom = 48;  // what a window manager's title bar and borders take, at most
    const double room_w = usable_width, room_h = usable_height - kTitleBarRoom;
    if (want.width <= 0 || want.height <= 0 || room_w <= 0 || room_h <= 0) return want;
    double scale = std::max(1.0, std::floor(usable_height * 2.0 / 3.0) / want.height);
    scale = std::min({scale, room_w / want.width, room_h / want.height});
    return {int(std::lround(want.width * scale)), int(std::lround(want.height * scale))};
}

Window::Window() : Window(Options{}) {}

Window::Window(Options o) : impl_(std::make_unique<Impl>()) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot start video: ") + SDL_GetError());
    impl_->video = true;
    // A fullscreen window then stays up when it loses focus.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL;
    if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
    // The first display's usable area leaves out task bars and the like. If it cannot be read, the
    // size in the options stands.
    if (SDL_Rect usable{}; o.fit_screen && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        const WindowSize fitted = fit_to_screen({o.width, o.height}, usable.w, usable.h);
        o.width = fitted.width;
        o.height = fitted.height;
    }
    impl_->window = SDL_CreateWindow("Last Wall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                     o.height, flags);
    // A second try without OpenGL, so that a system that cannot give such a window may still open
    // a plain one.
    if (!impl_->window)
        impl_->window = SDL_CreateWindow("Last Wall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                         o.height, flags & ~Uint32(SDL_WINDOW_OPENGL));
    if (!impl_->window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(impl_->window, 640, 360);
    if (o.icon) set_icon();
    // SDL reports typed characters as SDL_TEXTINPUT only while text input is on; pump() passes
    // them to the game.
    SDL_StartTextInput();
}

// Defaulted here rather than in the header, because destroying impl_ needs the full definition of
// Impl.
Window::~Window() = default;

void Window::set_icon() { icon_from_assets(impl_->window); }

SDL_Window* Window::handle() const { return impl_->window; }
bool Window::paused() const { return impl_->paused; }

// Empties SDL's queue into the world's input and returns false once the window has been closed. A
// close request does not cut the loop short, and closed is not reset, so later calls return false
// too.
bool Window::pump(eng::World& world) {
    Impl& m = *impl_;
    auto& input = world.service<eng::Input>();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                m.closed = true;
                break;
            case SDL_WINDOWEVENT:
                // Events of other windows leave the focus and minimised flags alone.
                if (e.window.windowID != SDL_GetWindowID(m.window)) break;
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        m.closed = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        m.focused = false;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        m.focused = true;
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        m.minimised = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_SHOWN:
                        m.minimised = false;
                        break;
                    default:
                        break;
                }
                m.update_pause(world);
                break;
            // On mobile systems the background counts as minimised, so run() stops drawing there
            // as well.
            case SDL_APP_WILLENTERBACKGROUND:
                m.minimised = true;
                m.update_pause(world);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                m.minimised = false;
                m.update_pause(world);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // touch arrives as fingers
                input.pointer_move(m.canvas_from_points(float(e.motion.x), float(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // SDL also makes mouse events out of touches. Letting them through would press the
                // pointer twice for one tap.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                const eng::Vec2 p = m.canvas_from_points(float(e.button.x), float(e.button.y));
                if (e.type == SDL_MOUSEBUTTONDOWN)
                    input.pointer_down(p);
                else
                    input.pointer_up(p);
                break;
            }
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                // A notch towards the player gives -1 here and so +1 to wheel(). When the system
                // flips the direction, SDL reports the opposite sign, which is turned back first.
                float lines = e.wheel.preciseY;
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) lines = -lines;
                // Rolling towards the player brings later content into view: the content moves up.
                input.wheel(m.canvas_from_points(float(e.wheel.mouseX), float(e.wheel.mouseY)), -lines);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // One finger is the pointer; others are ignored until it lifts.
                if (e.type == SDL_FINGERDOWN && !m.finger_down) {
                    // While this finger is down, a second one fails the id test below. After the
                    // first lifts, the second is still ignored until some finger makes a new
                    // press.
                    m.finger = e.tfinger.fingerId;
                    m.finger_down = true;
                } else if (!m.finger_down || e.tfinger.fingerId != m.finger) {
                    break;
                }
                const eng::Vec2 p = m.canvas_from_finger(e.tfinger.x, e.tfinger.y);
                if (e.type == SDL_FINGERDOWN) {
                    input.pointer_down(p, true);
                } else if (e.type == SDL_FINGERMOTION) {
                    input.pointer_move(p, true);
                } else {
                    input.pointer_up(p, true);
                    m.finger_down = false;
                }
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                eng::Key k;
                if (!key_of(e.key.keysym.sym, k)) break;
                // Releases always pass. Holding Enter gives a single key_down, while holding Left
                // gives one for each repeat the system sends.
                if (e.type == SDL_KEYUP)
                    input.key_up(k);
                else if (!e.key.repeat || repeats(k))
                    input.key_down(k);
                break;
            }
            case SDL_TEXTINPUT:
                input.type(e.text.text);
                break;
            default:
                break;
        }
    }
    return !m.closed;
}

// Runs until the window closes or the world asks to quit. A given clock replaces both the time and
// the sleeping, and stays the caller's.
void Window::run(eng::World& world, Clock* clock) {
    SteadyClock steady;
    Clock& c = clock ? *clock : steady;
    auto& renderer = world.service<eng::Renderer>();
    renderer.attach(impl_->window);
    // However the loop ends, the renderer lets go of the window before the window goes, and sound
    // devices open at once again.
    struct Detach {
        eng::Renderer& r;
        ~Detach() {
            r.attach(nullptr);
            eng::Audio::set_device_later(false);
        }
    } detach{renderer};
    double last = c.now(), next = last;
    // A renderer that has already drawn counts as past its first frame, so the sound device is
    // then not held back.
    bool first_frame_logged = renderer.frames() > 0;
    // The sound device waits for the first frame: it and the mixer take a while to open, and sounds
    // that start before are picked up (eng::Audio::set_device_later).
    eng::Audio::set_device_later(!first_frame_logged);
    bool asleep = false;
    while (pump(world)) {
        if (impl_->minimised) {
            // Nothing is seen: no frames, no drawing, no sound, until the window comes back.
            if (!asleep) {
                // Done once on falling asleep, not on each wait; the audio service may not exist
                // yet, hence the test for null.
                if (auto* audio = world.find_service<eng::Audio>()) audio->set_device_paused(true);
                asleep = true;
            }
            // With a null event SDL leaves what it finds in the queue for pump(). The limit makes
            // the loop look again at least every 250 ms.
            SDL_WaitEventTimeout(nullptr, 250);
            continue;
        }
        if (asleep) {
            if (auto* audio = world.find_service<eng::Audio>()) audio->set_device_paused(false);
            asleep = false;
            // Without this the whole time spent minimised would reach the world as one huge step.
            last = next = c.now();  // the world takes up where it stood
        }
        const double now = c.now();
        // The step runs from the start of the previous frame to the start of this one, so it
        // includes drawing and sleep. The first step is close to zero.
        world.frame(now - last);
        last = now;
        // Tested before drawing, so a frame that asks to quit is not shown.
        if (world.quit_requested()) break;
        renderer.draw();  // nothing while minimised
        if (!first_frame_logged && renderer.frames() > 0) {
            // On the monotonic clock, so that a launch can be timed from outside (bench/launch/run).
            eng::log::info("first frame drawn at {:.6f} s on the monotonic clock", SteadyClock{}.now());
            first_frame_logged = true;
            eng::Audio::set_device_later(false);
            if (auto* audio = world.find_service<eng::Audio>()) audio->open_device();
        }
        // Read anew each frame, so a changed target takes effect at once. A target of zero or less
        // counts as 1 frame a second, which keeps the division valid.
        const double period = 1.0 / std::max(1, world.time().target_fps);
        // The due time moves on from the last due time and not from now, so small delays are made
        // up. At 60 frames a second the period is 16.7 ms: a frame of 20 ms skips its sleep and
        // the next sleeps 3.3 ms less. After one of 50 ms the due time lies more than a period
        // back, so it is reset to the present.
        next += period;
        const double after = c.now();
        if (next < after - period) next = after;  // far behind: start afresh rather than rush
        if (next > after) c.sleep(next - after);
    }
}

}  // namespace app
