#include "engine/renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <ctime>
#include <map>
#include <stdexcept>
#include <unordered_set>

#include "engine/camera.hpp"
#include "engine/debug_gui.hpp"
#include "engine/log.hpp"
#include "engine/prefetch.hpp"
#include "engine/sprite.hpp"
#include "engine/text.hpp"
#include "engine/world.hpp"
#include "engine/world_text.hpp"

namespace eng {

long long next_draw_seq() {
    static long long next = 0;
    return ++next;
}

// ---- letterbox ----

Letterbox Letterbox::fit(int width, int height) {
    Letterbox lb;
    if (width <= 0 || height <= 0) return lb;
    lb.scale = std::min(float(width) / Renderer::kWidth, float(height) / Renderer::kHeight);
    lb.offset = {std::round((float(width) - Renderer::kWidth * lb.scale) / 2),
                 std::round((float(height) - Renderer::kHeight * lb.scale) / 2)};
    return lb;
}

Vec2 Letterbox::to_canvas(Vec2 p) const {
    return {(p.x - offset.x) / scale, Renderer::kHeight - (p.y - offset.y) / scale};
}

Vec2 Letterbox::to_pixels(Vec2 c) const {
    return {offset.x + c.x * scale, offset.y + (Renderer::kHeight - c.y) * scale};
}

// ---- the device ----

namespace {

// A page's texture holds the page and, below it, its silhouette (white where the page is, for hit
// flashes), so that a flashing sprite and its flash batch with their neighbours. Only pages that
// flash get one: the page is made again with it when one of its sprites first flashes, or when it
// is preloaded, as a fight's pages are.
struct Page {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;      // of the texture, in the atlas's pixels
    int silhouette = -1;   // the row where the silhouette starts, or -1 when the device has no room
    int shrink = 1;        // the texture holds one pixel for shrink x shrink of the atlas's
    bool flashes = false;  // wants its silhouette
    bool failed = false;
};

// A drawing context: an SDL renderer on a window, ours or the game's.
struct Device {
    SDL_Window* window = nullptr;
    bool own_window = false, own_video = false;
    SDL_Renderer* sdl = nullptr;
    SDL_Texture* target = nullptr;  // the canvas, for save_png
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    std::vector<Page> pages;

    ~Device() {
        alive.reset();
        if (sdl) SDL_DestroyRenderer(sdl);  // frees its textures
        if (own_window && window) SDL_DestroyWindow(window);
        if (own_video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

class GpuTexture : public Texture {
  public:
    GpuTexture(SDL_Texture* t, int w, int h, const std::shared_ptr<int>& device)
        : tex(t), w_(w), h_(h), device_(device) {}
    ~GpuTexture() override {
        if (!device_.expired()) SDL_DestroyTexture(tex);
    }
    int width() const override { return w_; }
    int height() const override { return h_; }
    bool from(const Device& d) const { return !device_.expired() && device_.lock() == d.alive; }
    SDL_Texture* tex;

  private:
    int w_, h_;
    std::weak_ptr<int> device_;
};

SDL_Renderer* make_sdl_renderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // OpenGL first: the software renderer is many times slower.
    for (const char* driver : {"opengl", "opengles2", ""}) {
        if (*driver) SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
        SDL_Renderer* r =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        if (r) return r;
    }
    log::warning("renderer: no accelerated drawing ({}); using the software renderer", SDL_GetError());
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

SDL_Color to_sdl(Color c) {
    // Rounds half away from zero as lround does; the float's sum taken in double is exact, so this
    // gives the same bytes without the library call.
    auto b = [](float v) { return Uint8(int(double(std::clamp(v, 0.f, 1.f) * 255) + 0.5)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

SDL_Surface* load_rgba(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return s;
}

SDL_Texture* upload(SDL_Renderer* r, const Bitmap& bmp) {
    SDL_Texture* t =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bmp.width, bmp.height);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, bmp.rgba.data(), bmp.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

// Half the size, each pixel the mean of four weighted by their cover, so that the colour of
// transparent pixels does not darken the edges.
Bitmap halved(const Bitmap& src) {
    Bitmap b;
    b.width = std::max(1, src.width / 2);
    b.height = std::max(1, src.height / 2);
    b.rgba.assign(std::size_t(b.width) * std::size_t(b.height) * 4, 0);
    const std::size_t row = std::size_t(src.width) * 4;
    for (int y = 0; y < b.height; ++y) {
        const std::uint8_t* top = src.rgba.data() + std::size_t(std::min(2 * y, src.height - 1)) * row;
        const std::uint8_t* bottom = src.rgba.data() + std::size_t(std::min(2 * y + 1, src.height - 1)) * row;
        std::uint8_t* out = b.rgba.data() + std::size_t(y) * std::size_t(b.width) * 4;
        for (int x = 0; x < b.width; ++x, out += 4) {
            const std::size_t l = std::size_t(std::min(2 * x, src.width - 1)) * 4;
            const std::size_t r = std::size_t(std::min(2 * x + 1, src.width - 1)) * 4;
            const std::uint8_t* px[4] = {top + l, top + r, bottom + l, bottom + r};
            unsigned a = 0, cr = 0, cg = 0, cb = 0;
            for (const std::uint8_t* q : px) {
                a += q[3];
                cr += unsigned(q[0]) * q[3];
                cg += unsigned(q[1]) * q[3];
                cb += unsigned(q[2]) * q[3];
            }
            if (a == 0) continue;
            out[0] = std::uint8_t((cr + a / 2) / a);
            out[1] = std::uint8_t((cg + a / 2) / a);
            out[2] = std::uint8_t((cb + a / 2) / a);
            out[3] = std::uint8_t((a + 2) / 4);
        }
    }
    return b;
}

Bitmap to_bitmap(SDL_Surface* s) {
    Bitmap b;
    b.width = s->w;
    b.height = s->h;
    b.rgba.resize(std::size_t(s->w) * std::size_t(s->h) * 4);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        std::copy_n(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch, std::size_t(s->w) * 4,
                    b.rgba.data() + std::size_t(y) * std::size_t(s->w) * 4);
    SDL_UnlockSurface(s);
    return b;
}

}  // namespace

// ---- the renderer ----

struct Renderer::Impl {
    World& world;
    Atlas atlas;
    bool atlas_loaded = false;
    std::unique_ptr<Device> device;
    SDL_Window* attached = nullptr;
    // Pages are baked at twice the canvas's scale, for dense screens. A window that shows the
    // canvas at its own size or smaller cannot show that detail, so it gets pages of half the
    // size: a quarter of the memory, and of the work of making them. Our own canvas (the driver,
    // the tests, save_png) always draws from the whole pages.
    int shrink = 1;
    bool device_failed = false;

    struct Layer {
        int order;
        std::function<void(DrawList&)> draw;
    };
    std::map<int, Layer> layers;
    int next_layer = 1;

    // What draws in the world, in no particular order (the draw list sorts): each knows its slot,
    // so that leaving is a swap with the last.
    template <class T>
    struct Listed {
        std::vector<T*> all;
        void insert(T* t) {
            if (t->draw_slot_ >= 0 && std::size_t(t->draw_slot_) < all.size() &&
                all[std::size_t(t->draw_slot_)] == t)
                return;
            t->draw_slot_ = int(all.size());
            all.push_back(t);
        }
        void erase(T* t) {
            const std::size_t i = std::size_t(t->draw_slot_);
            if (t->draw_slot_ < 0 || i >= all.size() || all[i] != t) return;
            all[i] = all.back();
            all[i]->draw_slot_ = int(i);
            all.pop_back();
            t->draw_slot_ = -1;
        }
        void clear() { all.clear(); }  // a slot left behind is checked against the list before use
        std::size_t size() const { return all.size(); }
        auto begin() const { return all.begin(); }
        auto end() const { return all.end(); }
    };
    Listed<SpriteRenderer> sprites;
    Listed<SpriteStrip> strips;
    Listed<WorldText> texts;
    unsigned atlas_generation = 1;  // bumped by set_atlas, so remembered lookups are redone

    // The world layer's draw list, kept from frame to frame so that it is not allocated again.
    // Each sprite and strip part is placed while the list is gathered, when its object has just been
    // read: its quad is finished there, so that drawing in sorted order only copies it into the
    // batch. A strip's neighbouring parts on one page are one item, as they draw together whatever
    // else is on the page.
    struct Item {
        Component* what;
        int* rank;              // its owner's hint of where it stands in the sorted list
        unsigned first, quads;  // its quads' vertices in placed_verts, four each
        int page;
        Color flash;  // sprites: the hit flash, over the sprite's own alpha
        float alpha;
        enum Kind : unsigned char { Sprite, Strip, Text } kind;
    };
    // What drawing needs of a placed quad when its page is not yet as drawing wants it: the frame
    // then makes each page ready in drawing order and finds the quads' texture coordinates as it goes.
    struct Placed {
        const AtlasSprite* sprite;
        bool on_canvas;  // false: only its page is made ready, as drawing it would
    };
    std::vector<SDL_Vertex> placed_verts;  // only grows; the first placed_count are this frame's
    std::size_t placed_count = 0;
    std::vector<Placed> placed;  // by quad
    bool pages_settled = true;   // of the frame being gathered
    // What the list sorts by: sorting order, then atlas page (so that a page's sprites batch), then
    // creation order and part. Small, so that sorting moves little.
    struct Key {
        int order, page;
        long long seq;
        int part;
        unsigned item;
    };
    std::vector<Item> items;
    std::vector<Key> keys;
    // The order rarely changes from one frame to the next, so each key comes with where its item
    // stood last frame. Laid out by that, the keys still in order make one run; only the rest (new,
    // moved, or whose order or page changed) are sorted, then merged in. Keys are unique, so the
    // result is what a whole sort gives.
    std::vector<int> last_ranks;  // by key
    std::vector<int> by_rank;     // last frame's rank to the key now at it, or -1
    std::vector<Key> run, fresh;
    std::size_t last_count = 0;
    unsigned pass = 0;  // the draw pass, for the poses objects keep

    // The frame being drawn.
    Letterbox lb;
    float text_scale = 1;  // of the window, kept while drawing the canvas for save_png
    int out_w = Renderer::kWidth, out_h = Renderer::kHeight;
    std::vector<Rect> clips;
    bool clipped_out = false;
    // The batch being built: quads of four vertices, the first vert_count of a store that only
    // grows, so that adding a quad writes it and nothing else. Every batch is quads, so one list of
    // indices serves them all.
    std::vector<SDL_Vertex> verts;
    std::size_t vert_count = 0;
    std::vector<int> quad_indices;
    SDL_Texture* batch = nullptr;
    bool in_frame = false;
    long long frames = 0;
    int draw_calls = 0;   // geometry submissions of the frame being drawn, or of the last one
    double build_ms = 0;  // of the last frame, before the device drew it
    double build_cpu_ms = 0;
    std::unordered_set<std::string> reported;

    explicit Impl(World& w) : world(w) {}

    bool ensure_device() {
        if (device) return true;
        if (device_failed) return false;
        auto d = std::make_unique<Device>();
        if (attached) {
            d->window = attached;
        } else {
            if (!SDL_WasInit(SDL_INIT_VIDEO)) {
                // Our own canvas is never shown, so it needs no display.
                SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
                const int rc = SDL_InitSubSystem(SDL_INIT_VIDEO);
                SDL_ResetHint(SDL_HINT_VIDEODRIVER);
                if (rc != 0) {
                    log::warning("renderer: no video: {}", SDL_GetError());
                    device_failed = true;
                    return false;
                }
            } else if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
                device_failed = true;
                return false;
            }
            d->own_video = true;
            d->window = SDL_CreateWindow("canvas", 0, 0, Renderer::kWidth, Renderer::kHeight,
                                         SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
            if (!d->window)
                d->window =
                    SDL_CreateWindow("canvas", 0, 0, Renderer::kWidth, Renderer::kHeight, SDL_WINDOW_HIDDEN);
            if (!d->window) {
                log::warning("renderer: cannot make a canvas: {}", SDL_GetError());
                device_failed = true;
                return false;
            }
            d->own_window = true;
        }
        d->sdl = make_sdl_renderer(d->window);
        if (!d->sdl) {
            log::warning("renderer: cannot draw: {}", SDL_GetError());
            device_failed = !attached;
            return false;
        }
        SDL_SetRenderDrawBlendMode(d->sdl, SDL_BLENDMODE_BLEND);
        d->pages.resize(atlas.pages().size());
        device = std::move(d);
        return true;
    }

    void drop_device() {
        vert_count = 0;
        batch = nullptr;
        device.reset();
        device_failed = false;
    }

    // -- pages --

    // A page read and made ready for the device.
    struct Decoded {
        Bitmap bmp;
        int page_w = 0, page_h = 0, silhouette = -1, shrink = 1;
        std::string error;
    };

    // Pages read before the device was there (read_ahead), by index, until a frame first draws them.
    std::map<int, Decoded> read_early;

    static Decoded decode(const std::string& path, int shrink, bool flashes, int max_texture_height) {
        Decoded d;
        SDL_Surface* s = load_rgba(path);
        if (!s) {
            d.error = IMG_GetError();
            return d;
        }
        d.bmp = to_bitmap(s);
        SDL_FreeSurface(s);
        d.page_w = d.bmp.width;
        d.page_h = d.bmp.height;
        d.shrink = shrink;
        if (shrink == 2) d.bmp = halved(d.bmp);
        bleed_edges(d.bmp);
        Bitmap& bmp = d.bmp;
        if (flashes && (max_texture_height == 0 || bmp.height * 2 <= max_texture_height)) {
            const std::size_t half = bmp.rgba.size();
            bmp.rgba.resize(half * 2);
            for (std::size_t i = 0; i < half; i += 4) {
                std::uint8_t* w = bmp.rgba.data() + half + i;
                w[0] = w[1] = w[2] = 255;
                w[3] = bmp.rgba[i + 3];
            }
            bmp.height *= 2;
            d.silhouette = d.page_h;
        }
        return d;
    }

    int max_texture_height() const {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(device->sdl, &info);
        return info.max_texture_height;
    }

    Page* install(int index, Decoded d) {
        Page& p = device->pages[std::size_t(index)];
        const std::string& path = atlas.pages()[std::size_t(index)];
        if (!d.error.empty()) {
            p.failed = true;
            log::error("atlas page cannot be read: {} ({})", path, d.error);
            return nullptr;
        }
        p.texture = upload(device->sdl, d.bmp);
        p.shrink = d.shrink;
        p.silhouette = d.silhouette;
        p.w = d.page_w;
        p.h = d.silhouette >= 0 ? 2 * d.page_h : d.page_h;
        if (!p.texture) {
            p.failed = true;
            log::error("atlas page cannot be made a texture: {} ({})", path, SDL_GetError());
            return nullptr;
        }
        return &p;
    }

    Page* page(int index, bool with_silhouette = false) {
        if (!device || index < 0 || std::size_t(index) >= device->pages.size()) return nullptr;
        Page& p = device->pages[std::size_t(index)];
        if (p.failed) return nullptr;
        if (p.texture && (!with_silhouette || p.flashes)) return &p;
        p.flashes = p.flashes || with_silhouette;
        SDL_Texture* old = p.texture;
        const int old_h = p.h;
        p.texture = nullptr;
        Decoded d;
        if (auto it = read_early.find(index);
            it != read_early.end() && it->second.shrink == shrink && !p.flashes)
            d = std::move(it->second);
        else
            d = decode(atlas.pages()[std::size_t(index)], shrink, p.flashes, max_texture_height());
        read_early.erase(index);
        Page* made = install(index, std::move(d));
        if (old) {
            // Made again with its silhouette: what is batched from the old texture moves to the new
            // one, whose page now fills only the upper part, so that the frame keeps its batches.
            if (batch == old && made) {
                for (std::size_t i = 0; i < vert_count; ++i)
                    verts[i].tex_coord.y *= float(old_h) / float(made->h);
                batch = made->texture;
            } else if (batch == old) {
                flush();
            }
            SDL_DestroyTexture(old);
        }
        return made;
    }

    const AtlasSprite* find(std::string_view name) {
        if (const AtlasSprite* s = atlas.find(name)) return s;
        if (reported.insert(std::string(name)).second) {
            if (atlas_loaded)
                log::error("sprite '{}' is not in the atlas", name);
            else
                log::error("sprite '{}' drawn, but no atlas is loaded", name);
        }
        return nullptr;
    }

    const AtlasSprite* lookup(detail::SpriteLookup& l, const std::string& name) {
        if (l.atlas == atlas_generation && l.name == name) return l.found;
        l.name = name;
        l.found = find(name);
        l.atlas = atlas_generation;
        return l.found;
    }

    // -- batching --

    void flush() {
        const std::size_t quads = vert_count / 4;
        vert_count = 0;
        if (!device || quads == 0) return;
        if (quad_indices.size() < quads * 6) {
            std::size_t q = quad_indices.size() / 6;
            quad_indices.resize(std::max(quads, 2 * q) * 6);
            for (; q * 6 < quad_indices.size(); ++q) {
                int* n = quad_indices.data() + q * 6;
                const int b = int(q * 4);
                n[0] = b, n[1] = b + 1, n[2] = b + 2, n[3] = b, n[4] = b + 2, n[5] = b + 3;
            }
        }
        SDL_RenderGeometry(device->sdl, batch, verts.data(), int(quads * 4), quad_indices.data(),
                           int(quads * 6));
        ++draw_calls;
    }

    // Room for `quads` more quads at the end of a vertex store.
    static SDL_Vertex* room(std::vector<SDL_Vertex>& store, std::size_t used, std::size_t quads) {
        if (store.size() < used + 4 * quads)
            store.resize(std::max({std::size_t(1024), 2 * store.size(), used + 4 * quads}));
        return store.data() + used;
    }

    Vec2 px(Vec2 canvas) const { return lb.to_pixels(canvas); }

    // A quad from canvas corners (lower left, lower right, upper right, upper left) and texture
    // coordinates in the same order.
    void quad(SDL_Texture* tex, const Vec2 (&corners)[4], const Vec2 (&uv)[4], Color color) {
        if (!in_frame || clipped_out || color.a <= 0) return;
        if (tex != batch) {
            flush();
            batch = tex;
        }
        const SDL_Color c = to_sdl(color);
        SDL_Vertex* v = room(verts, vert_count, 1);
        for (int i = 0; i < 4; ++i) {
            const Vec2 p = px(corners[i]);
            v[i] = {{p.x, p.y}, c, {uv[i].x, uv[i].y}};
        }
        vert_count += 4;
    }

    void rect_quad(SDL_Texture* tex, const Rect& dst, float u0, float v0, float u1, float v1, Color color) {
        // v0 is the top row of the texture, drawn at the top of dst.
        const Vec2 corners[4] = {
            {dst.x, dst.y}, {dst.x + dst.w, dst.y}, {dst.x + dst.w, dst.y + dst.h}, {dst.x, dst.y + dst.h}};
        const Vec2 uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
        quad(tex, corners, uv, color);
    }

    void apply_clip() {
        flush();
        Rect r{0, 0, float(Renderer::kWidth), float(Renderer::kHeight)};
        for (const Rect& c : clips) r = r.intersect(c);
        clipped_out = r.w <= 0 || r.h <= 0;
        if (!device || clipped_out) return;
        const Vec2 tl = px({r.x, r.y + r.h}), br = px({r.x + r.w, r.y});
        const SDL_Rect sr{int(std::lround(tl.x)), int(std::lround(tl.y)), int(std::lround(br.x - tl.x)),
                          int(std::lround(br.y - tl.y))};
        if (sr.w <= 0 || sr.h <= 0) {
            clipped_out = true;
            return;
        }
        SDL_RenderSetClipRect(device->sdl, &sr);
    }

    // -- the world layer --

    // The camera's world-to-canvas mapping with its rectangle found once a pass, not once a corner;
    // the same arithmetic as CameraView's.
    struct ToCanvas {
        Rect r;
        explicit ToCanvas(const CameraView& v) : r(v.rect()) {}
        float x(float wx) const { return (wx - r.x) / r.w * CameraView::kCanvasWidth; }
        float y(float wy) const { return (wy - r.y) / r.h * CameraView::kCanvasHeight; }
        Vec2 operator()(Vec2 p) const { return {x(p.x), y(p.y)}; }
    };

    // A sprite of the world: `at` is where its pivot stands, `size` its world size, scaled and turned
    // with its object. Writes the quad's corners in window pixels; false when none of it is on the
    // canvas.
    bool place(SDL_Vertex* v, const AtlasSprite& a, Vec2 at, Vec2 size, Vec2 pivot, Vec2 scale, float rot,
               const ToCanvas& view) const {
        const Vec2 own = a.info.size / Camera::kPixelsPerUnit;
        if (size.x <= 0 && size.y <= 0)
            size = own;
        else if (size.x <= 0)
            size.x = size.y * own.x / own.y;
        else if (size.y <= 0)
            size.y = size.x * own.y / own.x;
        if (rot == 0) {
            // Upright, the four corners stand on two columns and two rows: each is found once, by the
            // same arithmetic as the turned corners below, so the quad is the same to the bit.
            const float x0 = view.x(at.x + (0.f - pivot.x) * size.x * scale.x);
            const float x1 = view.x(at.x + (1.f - pivot.x) * size.x * scale.x);
            const float y0 = view.y(at.y + (0.f - pivot.y) * size.y * scale.y);
            const float y1 = view.y(at.y + (1.f - pivot.y) * size.y * scale.y);
            const float px0 = lb.offset.x + x0 * lb.scale, px1 = lb.offset.x + x1 * lb.scale;
            const float py0 = lb.offset.y + (Renderer::kHeight - y0) * lb.scale;
            const float py1 = lb.offset.y + (Renderer::kHeight - y1) * lb.scale;
            v[0].position = {px0, py0};
            v[1].position = {px1, py0};
            v[2].position = {px1, py1};
            v[3].position = {px0, py1};
            // Folded as below, so that a corner that is not a number leaves the quad off the canvas.
            const float lx = std::min(std::min(1e30f, x0), x1), hx = std::max(std::max(-1e30f, x0), x1);
            const float ly = std::min(std::min(1e30f, y0), y1), hy = std::max(std::max(-1e30f, y0), y1);
            return !(hx < 0 || lx > Renderer::kWidth || hy < 0 || ly > Renderer::kHeight);
        }
        static constexpr Vec2 unit[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        // The turn's sine and cosine once for the four corners, as rotate() would find them.
        const float r = rot * kDegToRad, cr = rot == 0 ? 1 : std::cos(r), sr = rot == 0 ? 0 : std::sin(r);
        float lx = 1e30f, hx = -1e30f, ly = 1e30f, hy = -1e30f;
        for (int i = 0; i < 4; ++i) {
            const Vec2 local{(unit[i].x - pivot.x) * size.x * scale.x,
                             (unit[i].y - pivot.y) * size.y * scale.y};
            const Vec2 turned =
                rot == 0 ? local : Vec2{local.x * cr - local.y * sr, local.x * sr + local.y * cr};
            const Vec2 c = view(at + turned);
            lx = std::min(lx, c.x);
            hx = std::max(hx, c.x);
            ly = std::min(ly, c.y);
            hy = std::max(hy, c.y);
            const Vec2 p = px(c);
            v[i].position = {p.x, p.y};
        }
        return !(hx < 0 || lx > Renderer::kWidth || hy < 0 || ly > Renderer::kHeight);
    }

    // Whether asking for the page would change nothing: it is up as wanted, or cannot be had.
    bool page_settled(int index, bool with_silhouette) const {
        if (!device || index < 0 || std::size_t(index) >= device->pages.size()) return true;
        const Page& p = device->pages[std::size_t(index)];
        return p.failed || (p.texture && (!with_silhouette || p.flashes));
    }

    // A quad's texture coordinates and colour.
    static void paint(SDL_Vertex* v, const AtlasSprite& a, const Page& p, SDL_Color c) {
        const float u0 = float(a.x) / float(p.w), u1 = float(a.x + a.w) / float(p.w);
        const float v0 = float(a.y) / float(p.h), v1 = float(a.y + a.h) / float(p.h);
        // Each vertex's colour beside its coordinates: the four colours written as one had the
        // compiler build them on the stack and read them back whole, a stall for every quad.
        v[0].color = c, v[0].tex_coord = {u0, v1};
        v[1].color = c, v[1].tex_coord = {u1, v1};
        v[2].color = c, v[2].tex_coord = {u1, v0};
        v[3].color = c, v[3].tex_coord = {u0, v0};
    }

    // Keeps the quad just placed at placed_count, unless it is off the canvas with its page already as
    // drawing would make it. Its colour and texture coordinates are written now when the page is
    // ready; otherwise the frame finds them as it draws.
    bool keep(SDL_Vertex* v, const AtlasSprite& a, bool on_canvas, bool with_silhouette, Color color) {
        const bool settled = page_settled(a.page, with_silhouette);
        if (!on_canvas && settled) return false;
        const std::size_t q = placed_count / 4;
        if (placed.size() <= q) placed.resize(std::max<std::size_t>(256, 2 * placed.size()));
        placed[q] = {&a, on_canvas};
        if (settled && device && !device->pages[std::size_t(a.page)].failed)
            paint(v, a, device->pages[std::size_t(a.page)], to_sdl(color));
        else
            for (int i = 0; i < 4; ++i) v[i].color = to_sdl(color);
        pages_settled = pages_settled && settled;
        placed_count += 4;
        return true;
    }

    // An item of one quad and its key, written where they stay: built whole on the stack, each was
    // read back in one wide load before its narrow stores had landed, which stalled every item.
    void add_item(Component* what, int* rank, Item::Kind kind, unsigned first, int page, int order,
                  long long seq, int part, Color flash, float alpha) {
        const unsigned n = unsigned(items.size());
        Key& k = keys.emplace_back();
        k.order = order;
        k.page = page;
        k.seq = seq;
        k.part = part;
        k.item = n;
        last_ranks.push_back(*rank);
        Item& it = items.emplace_back();
        it.what = what;
        it.rank = rank;
        it.first = first;
        it.quads = 1;
        it.page = page;
        it.flash = flash;
        it.alpha = alpha;
        it.kind = kind;
    }

    void place_sprite(SpriteRenderer& s, const AtlasSprite& a, const ToCanvas& view) {
        const Vec2 pivot = (s.pivot == Vec2{0.5f, 0.5f} && a.info.has_pivot) ? a.info.pivot : s.pivot;
        const Object::DrawnPose& d = s.object().drawn_pose(pass);
        const Object::Pose& w = d.pose;
        Vec2 scale = w.scale;
        if (s.flip_x) scale.x = -scale.x;
        if (s.flip_y) scale.y = -scale.y;
        SDL_Vertex* v = room(placed_verts, placed_count, 1);
        const bool on = place(v, a, w.position + d.offset, s.size, pivot, scale, w.rotation, view);
        const unsigned first = unsigned(placed_count);
        if (!keep(v, a, on, s.flash.a > 0, s.color)) return;
        add_item(&s, &s.lookup_.rank, Item::Sprite, first, a.page, s.order, s.draw_seq_, 0, s.flash,
                 s.color.a);
    }

    void place_parts(SpriteStrip& s, const ToCanvas& view) {
        const Object::DrawnPose* d = nullptr;
        std::size_t run = SIZE_MAX;  // the item the strip's last kept part joined
        for (SpriteStrip::Drawn& p : s.drawn_) {
            const Color color = s.one_alpha_ ? p.color.with_alpha(s.alpha_) : p.color;
            if (color.a <= 0) continue;
            if (!p.resolved) {
                p.sprite = lookup(s.lookups_[std::size_t(p.part)], s.parts_[std::size_t(p.part)].sprite);
                p.resolved = true;
            }
            if (!p.sprite) continue;
            if (!d) d = &s.object().drawn_pose(pass);
            const Object::Pose& w = d->pose;
            const Vec2 at = w.position + rotate({p.offset.x * w.scale.x, p.offset.y * w.scale.y}, w.rotation);
            SDL_Vertex* v = room(placed_verts, placed_count, 1);
            const bool on =
                place(v, *p.sprite, at + d->offset, p.size, {0.5f, 0.5f}, w.scale, w.rotation, view);
            const unsigned first = unsigned(placed_count);
            if (!keep(v, *p.sprite, on, false, color)) continue;
            if (run != SIZE_MAX && items[run].page == p.sprite->page) {
                ++items[run].quads;
                continue;
            }
            run = items.size();
            add_item(&s, &p.rank, Item::Strip, first, p.sprite->page, s.order, s.draw_seq_, p.part,
                     colors::clear, 1);
        }
    }

    // A strip's parts that may draw, read again after they or the atlas changed. A part drawn at
    // alpha 0 is looked up when it first shows, so that a hidden name is reported no sooner.
    void read_parts(SpriteStrip& s) {
        s.lookups_.resize(s.parts_.size());
        s.drawn_.clear();
        s.drawn_.reserve(s.parts_.size());
        for (std::size_t i = 0; i < s.parts_.size(); ++i) {
            const SpriteStrip::Part& p = s.parts_[i];
            if (!p.shown || p.sprite.empty()) continue;
            SpriteStrip::Drawn& d = s.drawn_.emplace_back();
            const Color color = s.one_alpha_ ? p.color.with_alpha(s.alpha_) : p.color;
            d = {nullptr, p.offset, p.size, color, int(i), -1, false};
            if (color.a > 0) {
                d.sprite = lookup(s.lookups_[i], p.sprite);
                d.resolved = true;
            }
        }
        s.drawn_changes_ = s.changes_;
        s.drawn_atlas_ = atlas_generation;
    }

    // A sprite's hit flash: its quad again, from the page's silhouette.
    void flash_quad(const Item& it, const Page& p) {
        const SDL_Vertex* v = placed_verts.data() + it.first;
        const float down = float(p.silhouette) / float(p.h);
        const Color c = it.flash.with_alpha(it.flash.a * it.alpha);
        if (clipped_out || c.a <= 0) return;
        SDL_Vertex* f = room(verts, vert_count, 1);
        const SDL_Color sc = to_sdl(c);
        for (int i = 0; i < 4; ++i) f[i] = {v[i].position, sc, {v[i].tex_coord.x, v[i].tex_coord.y + down}};
        vert_count += 4;
    }

    // Draws an item whose pages were all ready when it was gathered.
    void draw_placed(const Item& it) {
        const Page& p = device->pages[std::size_t(it.page)];
        if (!p.texture || clipped_out || it.alpha <= 0) return;
        if (p.texture != batch) {
            flush();
            batch = p.texture;
        }
        std::copy_n(placed_verts.data() + it.first, 4 * it.quads, room(verts, vert_count, it.quads));
        vert_count += 4 * it.quads;
        if (it.flash.a > 0 && p.silhouette >= 0) flash_quad(it, p);
    }

    // Draws an item whose page may not be ready: made ready first, as drawing it asks.
    void draw_unsettled(const Item& it) {
        Page* p = page(it.page, it.flash.a > 0);
        if (!p) return;
        bool drawn = false;
        for (unsigned q = 0; q < it.quads; ++q) {
            const unsigned first = it.first + 4 * q;
            const Placed& pl = placed[first / 4];
            if (!pl.on_canvas) continue;
            SDL_Vertex* v = placed_verts.data() + first;
            paint(v, *pl.sprite, *p, v[0].color);
            if (clipped_out || it.alpha <= 0) continue;
            if (p->texture != batch) {
                flush();
                batch = p->texture;
            }
            std::copy_n(v, 4, room(verts, vert_count, 1));
            vert_count += 4;
            drawn = true;
        }
        if (drawn && it.flash.a > 0 && p->silhouette >= 0) flash_quad(it, *p);
    }

    static bool before(const Key& a, const Key& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.page != b.page) return a.page < b.page;
        return a.seq != b.seq ? a.seq < b.seq : a.part < b.part;
    }

    void sort_keys() {
        const std::size_t n = keys.size();
        by_rank.assign(last_count, -1);
        run.clear();
        fresh.clear();
        for (std::size_t i = 0; i < n; ++i) {
            const int r = last_ranks[i];
            // A hint left from an older frame may name a rank another key now holds.
            if (r >= 0 && std::size_t(r) < last_count && by_rank[std::size_t(r)] < 0)
                by_rank[std::size_t(r)] = int(i);
            else
                fresh.push_back(keys[i]);
        }
        for (const int i : by_rank) {
            if (i < 0) continue;
            const Key& k = keys[std::size_t(i)];
            if (run.empty() || before(run.back(), k))
                run.push_back(k);
            else
                fresh.push_back(k);
        }
        std::sort(fresh.begin(), fresh.end(), before);
        std::merge(run.begin(), run.end(), fresh.begin(), fresh.end(), keys.begin(), before);
        for (std::size_t r = 0; r < n; ++r) *items[keys[r].item].rank = int(r);
        last_count = n;
    }

    // The list points all over memory: asking early for the components a few places on, and for
    // the lines of the objects (and parents) of nearer ones that drawing reads, hides most of the
    // wait for each.
    template <class T>
    static void ahead(const std::vector<T*>& all, std::size_t n) {
        if (n + 8 < all.size()) {
            // The whole component: what drawing reads of it spans several lines.
            const char* c = reinterpret_cast<const char*>(all[n + 8]);
            for (std::size_t at = 0; at < sizeof(T); at += 64) prefetch(c + at);
            prefetch(c + sizeof(T) - 1);
        }
        if (n + 4 < all.size()) {
            const Object& o = all[n + 4]->object();
            prefetch(&o.local_pos_);
            prefetch(&o.doomed_);
            prefetch(&o.drawn_pass_);
        }
        if (n + 2 < all.size())
            if (const Object* p = all[n + 2]->object().parent_) {
                prefetch(&p->local_pos_);
                prefetch(&p->drawn_pass_);
            }
    }
    // What a strip draws is a block of its own: waiting for it strip by strip was a quarter of
    // gathering the floating numbers.
    static void ahead_parts(const std::vector<SpriteStrip*>& all, std::size_t n) {
        if (n + 4 >= all.size()) return;
        const SpriteStrip* s = all[n + 4];
        const char* p = reinterpret_cast<const char*>(s->drawn_.data());
        const std::size_t bytes = std::min<std::size_t>(s->drawn_.size() * sizeof(SpriteStrip::Drawn), 640);
        for (std::size_t at = 0; at < bytes; at += 64) prefetch(p + at);
    }

    void draw_world(Renderer& self) {
        // Transforms stand still while the list draws, so poses are found once a pass; the number
        // is shared by every renderer so that an object never sees one twice.
        static std::atomic<unsigned> passes{0};
        pass = ++passes;
        if (pass == 0) pass = ++passes;  // 0 is what a fresh object holds
        const Camera* cam = Camera::find_main(world);
        const CameraView view = cam ? cam->view() : CameraView{};
        const ToCanvas to_canvas(view);
        items.clear();
        keys.clear();
        last_ranks.clear();
        const std::size_t most = sprites.size() + strips.size() * 8 + texts.size();
        items.reserve(most);
        keys.reserve(most);
        last_ranks.reserve(most);
        pages_settled = true;
        placed_count = 0;
        for (std::size_t n = 0; n < sprites.size(); ++n) {
            ahead(sprites.all, n);
            SpriteRenderer* s = sprites.all[n];
            if (s->object().destroyed() || s->sprite.empty()) continue;
            if (const AtlasSprite* a = lookup(s->lookup_, s->sprite)) place_sprite(*s, *a, to_canvas);
        }
        for (std::size_t n = 0; n < strips.size(); ++n) {
            ahead(strips.all, n);
            ahead_parts(strips.all, n);
            SpriteStrip* s = strips.all[n];
            if (s->object().destroyed()) continue;
            if (s->drawn_changes_ != s->changes_ || s->drawn_atlas_ != atlas_generation) read_parts(*s);
            place_parts(*s, to_canvas);
        }
        for (WorldText* t : texts)
            if (!t->object().destroyed()) {
                // A text draws itself, after its order's sprites on every page.
                add_item(t, &t->drawn_rank_, Item::Text, 0, -1, t->order, t->draw_seq_, 0, colors::clear, 1);
                items.back().quads = 0;
                keys.back().page = INT_MAX;
            }
        sort_keys();
        const bool settled = pages_settled && device;
        for (const Key& k : keys) {
            const Item& it = items[k.item];
            if (it.kind == Item::Text)
                guarded("draw", it.what, [&] { static_cast<WorldText*>(it.what)->draw(self, view); });
            else if (settled)
                draw_placed(it);
            else
                guarded("draw", it.what, [&] { draw_unsettled(it); });
        }
    }

    // -- a frame --

    void render(Renderer& self, bool call_gui) {
        in_frame = true;
        draw_calls = 0;
        clips.clear();
        // Where the canvas fills the output (bars, if any, under a pixel) clearing to its colour
        // stands in for drawing it: the first frame then has one kind of draw fewer to prepare.
        const bool fills = lb.offset.x == 0 && lb.offset.y == 0 && self.background.a >= 1;
        const SDL_Color under = fills ? to_sdl(self.background) : SDL_Color{0, 0, 0, 255};
        SDL_SetRenderDrawColor(device->sdl, under.r, under.g, under.b, 255);
        SDL_RenderSetClipRect(device->sdl, nullptr);
        SDL_RenderClear(device->sdl);
        apply_clip();
        if (!fills)
            rect_quad(nullptr, {0, 0, float(Renderer::kWidth), float(Renderer::kHeight)}, 0, 0, 1, 1,
                      self.background);

        std::vector<std::pair<std::pair<int, int>, Layer*>> order;
        order.push_back({{0, 0}, nullptr});  // the world
        for (auto& [id, layer] : layers) order.push_back({{layer.order, id}, &layer});
        std::sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
        for (auto& [key, layer] : order) {
            if (!layer) {
                draw_world(self);
            } else {
                auto draw = layer->draw;  // the layer may remove itself
                try {
                    draw(self);
                } catch (const std::exception& e) {
                    report_error("draw layer", nullptr, e);
                }
            }
            if (!clips.empty()) {
                log::error("draw layer {}: {} clip(s) pushed and not popped", key.first, clips.size());
                clips.clear();
                apply_clip();
            }
        }

        auto& gui = world.service<DebugGui>();
        if (call_gui) {
            gui.begin();
            world.gui();
        }
        clips.clear();
        apply_clip();
        gui.draw(self);
        flush();
        in_frame = false;
    }
};

Renderer::Renderer(World& world) : impl_(std::make_unique<Impl>(world)) {}

Renderer::~Renderer() {
    impl_->drop_device();
    // Components that outlive us must not reach back.
    impl_->sprites.clear();
    impl_->strips.clear();
    impl_->texts.clear();
}

void Renderer::load_atlas(const std::string& asset_dir) {
    try {
        set_atlas(Atlas::load(asset_dir));
        impl_->atlas_loaded = true;
    } catch (const std::exception& e) {
        log::error("{}", e.what());
        return;
    }
    for (const std::string& page : impl_->atlas.pages())
        if (SDL_RWops* f = SDL_RWFromFile(page.c_str(), "rb"))
            SDL_RWclose(f);
        else
            log::error("atlas page missing: {}", page);
}

void Renderer::set_atlas(Atlas atlas) {
    impl_->atlas = std::move(atlas);
    impl_->atlas_loaded = true;
    impl_->reported.clear();
    impl_->read_early.clear();
    ++impl_->atlas_generation;
    if (impl_->device) {
        for (Page& p : impl_->device->pages) {
            if (p.texture) SDL_DestroyTexture(p.texture);
        }
        impl_->device->pages.assign(impl_->atlas.pages().size(), Page{});
    }
}

const Atlas& Renderer::atlas() const { return impl_->atlas; }

int Renderer::pages_loaded() const {
    if (!impl_->device) return 0;
    int n = 0;
    for (const Page& p : impl_->device->pages) n += p.texture ? 1 : 0;
    return n;
}

void Renderer::preload(std::string_view sprite) {
    if (!impl_->device) return;
    if (const AtlasSprite* a = impl_->find(sprite)) impl_->page(a->page, true);
}

void Renderer::read_ahead(std::string_view sprite) {
    const AtlasSprite* a = impl_->find(sprite);
    if (!a || impl_->read_early.count(a->page)) return;
    impl_->read_early[a->page] = Impl::decode(impl_->atlas.pages()[std::size_t(a->page)], 2, false, 0);
}

void Renderer::attach(SDL_Window* window) {
    if (window == impl_->attached && impl_->device) return;
    impl_->drop_device();
    impl_->attached = window;
}

bool Renderer::ready() { return impl_->ensure_device(); }

int Renderer::add_layer(int order, std::function<void(DrawList&)> draw) {
    const int id = impl_->next_layer++;
    impl_->layers[id] = {order, std::move(draw)};
    return id;
}

void Renderer::remove_layer(int id) { impl_->layers.erase(id); }

Letterbox Renderer::letterbox() const {
    if (!impl_->device) return {};
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->device->sdl, &w, &h);
    return Letterbox::fit(w, h);
}

long long Renderer::frames() const { return impl_->frames; }
int Renderer::draw_calls() const { return impl_->draw_calls; }
double Renderer::build_ms() const { return impl_->build_ms; }
double Renderer::build_cpu_ms() const { return impl_->build_cpu_ms; }

namespace {
double thread_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}
}  // namespace

void Renderer::draw() {
    Impl& m = *impl_;
    if (m.in_frame || !m.ensure_device()) return;
    if (SDL_GetWindowFlags(m.device->window) & SDL_WINDOW_MINIMIZED) return;
    SDL_GetRendererOutputSize(m.device->sdl, &m.out_w, &m.out_h);
    if (m.out_w <= 0 || m.out_h <= 0) return;
    m.lb = Letterbox::fit(m.out_w, m.out_h);
    m.text_scale = m.lb.scale;
    m.shrink = m.attached && m.lb.scale <= 1.f ? 2 : 1;
    if (m.shrink == 1)  // the window grew past the canvas's size: its pages load again, whole
        for (Page& p : m.device->pages)
            if (p.texture && p.shrink > 1) {
                SDL_DestroyTexture(p.texture);
                p.texture = nullptr;
            }
    const auto start = std::chrono::steady_clock::now();
    const double cpu_start = thread_cpu_ms();
    m.render(*this, true);
    m.build_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    m.build_cpu_ms = thread_cpu_ms() - cpu_start;
    SDL_RenderPresent(m.device->sdl);
    ++m.frames;
}

bool Renderer::save_png(const std::string& path) {
    Impl& m = *impl_;
    if (m.in_frame) return false;
    if (!m.ensure_device()) {
        log::error("cannot save {}: nothing to draw with", path);
        return false;
    }
    Device& d = *m.device;
    if (!d.target)
        d.target =
            SDL_CreateTexture(d.sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
    if (!d.target || SDL_SetRenderTarget(d.sdl, d.target) != 0) {
        log::error("cannot save {}: {}", path, SDL_GetError());
        return false;
    }
    const Letterbox window_lb = m.lb;
    m.lb = Letterbox{};
    m.render(*this, false);
    std::vector<std::uint8_t> pixels(std::size_t(kWidth) * kHeight * 4);
    const int rc = SDL_RenderReadPixels(d.sdl, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), kWidth * 4);
    SDL_SetRenderTarget(d.sdl, nullptr);
    m.lb = window_lb;
    if (rc != 0) {
        log::error("cannot save {}: {}", path, SDL_GetError());
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kWidth, kHeight, 32, kWidth * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    const bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) log::error("cannot save {}: {}", path, IMG_GetError());
    if (s) SDL_FreeSurface(s);
    return ok;
}

// ---- DrawList ----

void Renderer::sprite(std::string_view name, const Rect& dst, Color tint, float rotation, bool flip_x,
                      bool flip_y) {
    Impl& m = *impl_;
    const AtlasSprite* a = m.find(name);
    if (!a || !m.in_frame) return;
    Page* p = m.page(a->page);
    if (!p) return;
    float u0 = float(a->x) / float(p->w), u1 = float(a->x + a->w) / float(p->w);
    float v0 = float(a->y) / float(p->h), v1 = float(a->y + a->h) / float(p->h);
    if (flip_x) std::swap(u0, u1);
    if (flip_y) std::swap(v0, v1);
    if (rotation == 0) {
        m.rect_quad(p->texture, dst, u0, v0, u1, v1, tint);
        return;
    }
    const Vec2 c = dst.center();
    const Vec2 half{dst.w / 2, dst.h / 2};
    const Vec2 corners[4] = {c + rotate({-half.x, -half.y}, rotation),
                             c + rotate({half.x, -half.y}, rotation), c + rotate({half.x, half.y}, rotation),
                             c + rotate({-half.x, half.y}, rotation)};
    const Vec2 uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    m.quad(p->texture, corners, uv, tint);
}

void Renderer::sprite_part(std::string_view name, const Rect& src, const Rect& dst, Color tint) {
    Impl& m = *impl_;
    const AtlasSprite* a = m.find(name);
    if (!a || !m.in_frame) return;
    Page* p = m.page(a->page);
    if (!p) return;
    // src is y up within the sprite; page rows run down.
    const float u0 = (float(a->x) + src.x * float(a->w)) / float(p->w);
    const float u1 = (float(a->x) + (src.x + src.w) * float(a->w)) / float(p->w);
    const float v0 = (float(a->y) + (1 - src.y - src.h) * float(a->h)) / float(p->h);
    const float v1 = (float(a->y) + (1 - src.y) * float(a->h)) / float(p->h);
    m.rect_quad(p->texture, dst, u0, v0, u1, v1, tint);
}

void Renderer::fill(const Rect& dst, Color color) { impl_->rect_quad(nullptr, dst, 0, 0, 1, 1, color); }

void Renderer::push_clip(const Rect& r) {
    impl_->clips.push_back(r);
    impl_->apply_clip();
}

void Renderer::pop_clip() {
    if (impl_->clips.empty()) {
        log::error("pop_clip without push_clip");
        return;
    }
    impl_->clips.pop_back();
    impl_->apply_clip();
}

const SpriteInfo* Renderer::info(std::string_view name) const {
    const AtlasSprite* s = impl_->atlas.find(name);
    return s ? &s->info : nullptr;
}

float Renderer::pixel_scale() const { return impl_->device ? impl_->text_scale : 1; }

std::shared_ptr<Texture> Renderer::make_texture(int width, int height, const std::uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !impl_->ensure_device()) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(impl_->device->sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       width, height);
    if (!t) {
        log::error("renderer: cannot make a {}x{} texture: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, rgba, width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return std::make_shared<GpuTexture>(t, width, height, impl_->device->alive);
}

bool Renderer::texture(const Texture& t, const Rect& dst, Color tint) {
    Impl& m = *impl_;
    const auto* g = dynamic_cast<const GpuTexture*>(&t);
    if (!g || !m.device || !g->from(*m.device)) return false;
    Rect r = dst;
    // Drawn at its own size, a texture lands on whole pixels to stay sharp.
    const float pw = r.w * m.lb.scale, ph = r.h * m.lb.scale;
    if (std::abs(pw - float(t.width())) < 0.5f && std::abs(ph - float(t.height())) < 0.5f) {
        const Vec2 tl = m.px({r.x, r.y + r.h});
        const Vec2 snapped{std::round(tl.x), std::round(tl.y)};
        const Vec2 c = m.lb.to_canvas(snapped);
        r = {c.x, c.y - float(t.height()) / m.lb.scale, float(t.width()) / m.lb.scale,
             float(t.height()) / m.lb.scale};
    }
    m.rect_quad(g->tex, r, 0, 0, 1, 1, tint);
    return true;
}

// ---- what registers with the world layer ----

void SpriteRenderer::on_enable() { world().service<Renderer>().impl_->sprites.insert(this); }
void SpriteRenderer::on_disable() {
    if (auto* r = world().find_service<Renderer>()) r->impl_->sprites.erase(this);
}

void SpriteStrip::set_parts(std::vector<Part> parts) {
    parts_ = std::move(parts);
    one_alpha_ = alpha_unwritten_ = false;
    ++changes_;
}

void SpriteStrip::add(Part part) {
    if (alpha_unwritten_) write_alpha();
    parts_.push_back(std::move(part));
    one_alpha_ = false;
    ++changes_;
}

SpriteStrip::Part& SpriteStrip::at(std::size_t part) {
    if (part >= parts_.size())
        throw std::out_of_range(fmt::format("sprite strip has no part {} of {}", part, parts_.size()));
    return parts_[part];
}

void SpriteStrip::set_sprite(std::size_t part, const std::string& name) {
    Part& p = at(part);
    if (p.sprite == name) return;
    p.sprite = name;
    ++changes_;
}

void SpriteStrip::set_shown(std::size_t part, bool shown) {
    Part& p = at(part);
    if (p.shown == shown) return;
    p.shown = shown;
    ++changes_;
}

void SpriteStrip::set_color(std::size_t part, Color color) {
    if (alpha_unwritten_) write_alpha();
    at(part).color = color;
    one_alpha_ = false;
    ++changes_;
}

void SpriteStrip::set_alpha(float alpha) {
    alpha_ = alpha;
    one_alpha_ = alpha_unwritten_ = true;
}

void SpriteStrip::write_alpha() const {
    for (Part& p : parts_) p.color.a = alpha_;
    alpha_unwritten_ = false;
}

void SpriteStrip::on_enable() { world().service<Renderer>().impl_->strips.insert(this); }
void SpriteStrip::on_disable() {
    if (auto* r = world().find_service<Renderer>()) r->impl_->strips.erase(this);
}

void WorldText::on_enable() { world().service<Renderer>().impl_->texts.insert(this); }
void WorldText::on_disable() {
    if (auto* r = world().find_service<Renderer>()) r->impl_->texts.erase(this);
}

}  // namespace eng
