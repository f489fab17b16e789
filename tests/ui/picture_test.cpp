// Pictures that arrive while running: decoded from bytes, shown in their shape, made again for a new device.
#include "ui/picture.hpp"

#include "support.hpp"

namespace uitest {
namespace {

// A 2 x 1 PNG: opaque red, then half-clear blue.
const std::string kPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08"
    "\x06\x00\x00\x00\xf4\x22\x7f\x8a\x00\x00\x00\x0e\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\x00\x42\x0d"
    "\x00\x0f\x7a\x03\x7e\x77\xe9\x7f\x97\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    71);

// Keeps textures for one device at a time; a new device refuses the old ones.
struct Device : Recording {
    struct Tex : eng::Texture {
        int w, h, device;
        Tex(int w_, int h_, int d) : w(w_), h(h_), device(d) {}
        int width() const override { return w; }
        int height() const override { return h; }
    };
    int device = 1, made = 0;
    std::vector<Rect> drawn;
    std::shared_ptr<eng::Texture> make_texture(int w, int h, const std::uint8_t*) override {
        ++made;
        return std::make_shared<Tex>(w, h, device);
    }
    bool texture(const eng::Texture& t, const Rect& dst, eng::Color) override {
        if (static_cast<const Tex&>(t).device != device) return false;
        drawn.push_back(dst);
        return true;
    }
};

class PictureTest : public UiTest {};

TEST_F(PictureTest, DecodesBytesAndRefusesWhatIsNoPicture) {
    const eng::Pixels p = eng::decode_image(kPng);
    ASSERT_EQ(p.width, 2);
    ASSERT_EQ(p.height, 1);
    EXPECT_EQ(p.rgba, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));
    for (const std::string& bad : {std::string(), std::string("<html>not found</html>"), kPng.substr(0, 40)})
        EXPECT_THROW(eng::decode_image(bad), std::runtime_error) << bad.size();
}

TEST_F(PictureTest, ShowsInItsShapeAndIsMadeAgainForANewDevice) {
    eng::Object& o = world.create("banner", &root);
    auto& pic = o.add<ui::Picture>();
    pic.size = {200, 200};
    o.set_position({300, 300});
    Device out;
    pic.draw(out);  // nothing to show yet
    EXPECT_EQ(out.made, 0);
    pic.set(eng::decode_image(kPng));
    pic.draw(out);
    pic.draw(out);
    EXPECT_EQ(out.made, 1);
    ASSERT_EQ(out.drawn.size(), 2u);
    EXPECT_EQ(out.drawn[0], (Rect{200, 250, 200, 100}));  // twice as wide as tall, centred
    out.device = 2;
    pic.draw(out);
    EXPECT_EQ(out.made, 2);
    EXPECT_EQ(out.drawn.size(), 3u);
}

}  // namespace
}  // namespace uitest
