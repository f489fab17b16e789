#pragma once
// Text standing in the world, such as a floating damage number. Drawn with the sprites, sorted
// among them by order; centred on the object's position and scaled by the object's scale.
//
//   auto& t = number.add<eng::WorldText>("1840", 0.6f, eng::Color::hex(0xffd84a));
//   t.outline = 0.06f;
#include <memory>
#include <string>

#include "engine/object.hpp"

namespace eng {

class DrawList;
class TextBlock;
struct CameraView;

class WorldText : public Component {
  public:
    WorldText();
    explicit WorldText(std::string text, float size = 0.5f, Color color = colors::white);
    ~WorldText() override;

    std::string text;             // colour marks allowed
    float size = 0.5f;            // font size in world units (never under 16 canvas pixels)
    Color color = colors::white;  // alpha fades it without rasterising it again
    float outline = 0.05f;        // world units; 0 draws none
    Color outline_color = Color::hex(0x1b1b2a);
    int order = 0;  // among sprites: higher draws later
    std::string font = "title";

    void on_enable() override;
    void on_disable() override;

    // Called by the renderer's world layer.
    void draw(DrawList& out, const CameraView& view);

  private:
    friend class Renderer;
    long long draw_seq_;
    int draw_slot_ = -1;   // where the renderer lists it while it draws
    int drawn_rank_ = -1;  // where it stood in the last sorted draw list: a hint for the next sort
    std::unique_ptr<TextBlock> block_;
};

}  // namespace eng
