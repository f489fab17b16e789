#pragma once
// What every upgrade and hire row shares: the refresh cycle and the small steps of a redraw.
//
// A row redraws its whole face from the live state in SetUI: once when it is first shown, at once
// each time its panel opens again, and, for a periodic row, a little over every Time_Repeat seconds
// while it is shown. It never changes the record; its buttons call the lobby's handlers with the
// number the row hands them at every redraw.
//
//   class Btn_Drone_Buy : public rows::PeriodicRow {
//       void SetUI() override {
//           rows::show(Btn_Buy, !owned);
//           rows::hand_number(Btn_Buy, Numb);
//           rows::dim(Sprite_Buy, rows::held(rows::kGems) >= price, rows::kDimSoft);
//       }
//   };
#include <string>

#include "engine/object.hpp"
#include "engine/ref.hpp"

namespace ui {
class Image;
class Label;
}  // namespace ui

namespace rows {

// The alpha of a priced button that cannot be paid; rows pick one each.
inline constexpr float kDimStrong = 0.35f, kDimSoft = 0.4f;

// The redraw on first showing and on every later activation. No per-frame work.
class Row : public eng::Component {
  public:
    int Numb = 0;  // the thing the row shows, set by the screen
    bool StartBool = false;

    virtual void SetUI() = 0;

    void start() override;
    void on_enable() override;
};

// A row that also follows the wallet while it is shown.
class PeriodicRow : public Row {
  public:
    float Stream_Time = 0;
    float Time_Repeat = 1;

    void update() override;
};

// Shows or hides a child object; an unset one is skipped.
void show(const eng::Ref<eng::Object>& o, bool on);
// Tells an action button which item it stands for ("SetNum"); no receiver is needed.
void hand_number(const eng::Ref<eng::Object>& button, int numb);
// Full alpha while affordable, `dimmed` otherwise. Only the look changes.
void dim(const eng::Ref<ui::Image>& sprite, bool affordable, float dimmed);
// Sets a label's text; an unset label is skipped.
void write(const eng::Ref<ui::Label>& label, const std::string& text);

// What the wallet holds, by the currency codes of the ability table: 0 skill points, 1 gold,
// 2 gems, 100..109 material 0..9, 35 and 39 those materials; any other code reads gold.
inline constexpr int kSkillPoints = 0, kGold = 1, kGems = 2;
long long held(int currency_code);

// A price with thousands separators, "0" for zero.
std::string price_text(long long amount);
// A value with as many decimals as it needs: 2.5, 10, 0.25.
std::string number_text(double value);

}  // namespace rows
