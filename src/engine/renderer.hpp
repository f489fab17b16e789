#pragma once
// Draws a frame: the 1280 x 720 canvas scaled whole into the window (bars on the rest), at the
// window's real pixel size so that it stays sharp on dense screens.
//
// A frame is the layers in order. Layer 0 is the world: every active SpriteRenderer and WorldText
// through the main camera, by sorting order, then atlas page (so that a page batches), then
// creation order. The UI adds its own layer:
//
//   int id = world.service<eng::Renderer>().add_layer(100, [&](eng::DrawList& out) { root.draw(out); });
//
// The debug interface (components' on_gui) draws last. Without a window the renderer draws into a
// hidden canvas of its own, for the driver and tests; save_png writes the canvas out.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/atlas.hpp"
#include "engine/draw.hpp"

struct SDL_Window;

namespace eng {

class World;
class SpriteRenderer;
class SpriteStrip;
class WorldText;

// Where the canvas sits in a window: scaled to fit whole and centred on whole pixels.
struct Letterbox {
    float scale = 1;  // window pixels per canvas pixel
    Vec2 offset{};    // window pixels from the window's top-left to the canvas's
    static Letterbox fit(int width, int height);
    Vec2 to_canvas(Vec2 pixel) const;   // window pixels (y down) to canvas pixels (y up)
    Vec2 to_pixels(Vec2 canvas) const;  // and back
};

class Renderer : public DrawList {
  public:
    static constexpr int kWidth = 1280, kHeight = 720;

    explicit Renderer(World& world);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Reads <asset_dir>/atlas.json; a missing file or page is logged as one error naming it.
    void load_atlas(const std::string& asset_dir);
    void set_atlas(Atlas atlas);
    const Atlas& atlas() const;

    // Draws into this window from now on; nullptr goes back to the hidden canvas.
    void attach(SDL_Window* window);
    // Whether a drawing device exists or can be made now.
    bool ready();

    int add_layer(int order, std::function<void(DrawList&)> draw);
    void remove_layer(int id);

    // One whole frame, shown. Nothing while the window is minimised.
    void draw();
    // Draws the canvas afresh (without calling on_gui again) and writes it, 1280 x 720, to a PNG.
    bool save_png(const std::string& path);

    Color background = Color::hex(0x141a2e);  // the canvas under everything; the bars are black
    Letterbox letterbox() const;              // as of the window's current size
    long long frames() const;                 // frames drawn
    int draw_calls() const;                   // batches the last drawn frame sent to the device
    // Milliseconds the last drawn frame took to build what it sends (layers, sorting, batching,
    // vertices), before the device drew it.
    double build_ms() const;
    // The same, counted in this thread's processor time: on a loaded machine it leaves out the
    // time the thread waited for a core.
    double build_cpu_ms() const;
    // Atlas pages on the drawing device now. A page goes up when a sprite on it is first drawn, so
    // pages that nothing on screen uses (another battle map's, say) cost no texture memory.
    int pages_loaded() const;
    // Puts the page of a sprite on the drawing device now, when there is one, so that the frame
    // that first draws it does not stop to read it: a battle's walkers before the first walks in.
    // The page comes with its silhouette, ready for hit flashes.
    void preload(std::string_view sprite);
    // Reads the page of a sprite now, on the calling thread, and keeps it for the first frame that
    // draws it, halved as for a window at the canvas's size or smaller (a larger window reads it
    // again whole). A game reads its first screen's page while its window opens; nothing may draw
    // with this renderer meanwhile.
    void read_ahead(std::string_view sprite);

    // DrawList
    void sprite(std::string_view name, const Rect& dst, Color tint, float rotation = 0, bool flip_x = false,
                bool flip_y = false) override;
    void sprite_part(std::string_view name, const Rect& src, const Rect& dst, Color tint) override;
    void fill(const Rect& dst, Color color) override;
    void push_clip(const Rect& r) override;
    void pop_clip() override;
    const SpriteInfo* info(std::string_view name) const override;
    float pixel_scale() const override;
    std::shared_ptr<Texture> make_texture(int width, int height, const std::uint8_t* rgba) override;
    bool texture(const Texture& t, const Rect& dst, Color tint) override;

  private:
    friend class SpriteRenderer;
    friend class SpriteStrip;
    friend class WorldText;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
