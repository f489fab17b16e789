#pragma once
// Floating numbers: damage, loot amounts and skill names that pop up over the field. A sender
// instantiates a number template and sends it "SetTextData"; the template draws the value with digit
// sprites and carries its own rise, fade and removal.
#include <array>
#include <string>
#include <vector>

#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "engine/world_text.hpp"
#include "ui/label.hpp"

// Digits grow leftward from a fixed right edge: renderer i shows the digit of weight 10^i.
// Values of a million or more read 999999; a negative value shows as 0.
class Img_Text : public eng::Component {
  public:
    std::vector<eng::Ref<eng::SpriteRenderer>> NumberRender;  // at least 6
    std::array<std::string, 10> Sprite;                       // Sprite[d] shows digit d
    // Or one strip drawing them all: its first DigitParts parts are the renderers, weight 10^i
    // first; the parts after them (an icon) are left as they are.
    eng::Ref<eng::SpriteStrip> Digits;
    int DigitParts = 6;

    void awake() override;
    void SetTextData(int n);
};

// A two-digit countdown look: renderer 0 ones, 1 tens; 5 or less turns the ones red.
class Img_Text_Timer : public eng::Component {
  public:
    std::vector<eng::Ref<eng::SpriteRenderer>> NumberRender;  // at least 2
    std::array<std::string, 10> Sprite;
    std::string AniThis;  // clip of the object's Animation played once per value; empty: its default

    void awake() override;
    void SetTextData(int n);
};

// On a target whose health bar stands where hit numbers would pop (an egg is taller than the lane
// its hits come from): the numbers of hits on it start no lower than Top above its position, so
// that they float over the bar instead of on it.
class NumberFloor : public eng::Component {
  public:
    float Top = 0;  // field units above the object's position
};

// A world text label showing a value in decimal digits.
class DamageText_Script : public eng::Component {
  public:
    eng::Ref<eng::WorldText> Label_DamageTextLabel;

    void SetDamageText(int n);
};

// A label on the interface placed over a field point: the skill name of a cast. The point goes
// through the field camera to the viewport and from there onto the interface root (canvas pixels
// from its lower-left corner when there is none).
class UI_TEXT_Ingame : public eng::Component {
  public:
    eng::Ref<ui::Label> Label_TEXT;
    eng::Vec2 PosThis{};

    void awake() override;
    void SetUI_Text(const std::string& t);
    void SetPOS(eng::Vec2 p);

  private:
    eng::Routine WaitFrame();
    eng::Vec2 place(eng::Vec2 field_point) const;
    eng::Object& moved() const;  // the label's object, which SetPOS places
};

namespace numbers {
// The decimal digits drawn for n by Img_Text: how many renderers show, and the digit of each of the
// first six (weight 10^i first). A value of seven digits or more shows every renderer there is.
inline constexpr int kAll = 1 << 30;
struct Digits {
    int shown = 1;
    std::array<int, 6> digit{};
};
Digits img_digits(int n);
}  // namespace numbers
