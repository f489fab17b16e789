#pragma once
// The white-paper and blueprint draws (GameScript_UI_Blueprint) and the accessory draws
// (GameScript_Accessories). Each follows the one purchase path: check the price (too little stops
// silently), pay, roll, write the record, save, close the panel, then show the result sheet or popup.
#include <array>

#include "engine/message.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"

namespace ui {
class Image;
class Label;
}  // namespace ui

class GameScript_UI_Blueprint : public eng::Component {
  public:
    inline static eng::Ref<GameScript_UI_Blueprint> instance;

    static constexpr eng::Message<> buy_whitepaper_msg{"buy_whitepaper"};
    static constexpr eng::Message<> buy_whitepaper_10x_msg{"buy_whitepaper_10x"};
    static constexpr eng::Message<int> buy_blueprint_msg{"buy_blueprint"};
    static constexpr eng::Message<int> buy_blueprint_10x_msg{"buy_blueprint_10x"};

    static constexpr int kGrades = 5;
    eng::Template OB_BP_BUY, OB_BP_BUY_10X;  // Draw_Blueprint and Draw_Blueprint_10X sheets
    std::array<eng::Ref<ui::Image>, kGrades> Sprite_Btn_Buy_Blueprint, Sprite_Btn_Buy_Blueprint_10x;
    std::array<eng::Ref<ui::Label>, kGrades> Label_Buy_Blueprint, Label_Buy_Blueprint_10x;
    std::array<eng::Ref<ui::Label>, kGrades> Label_Held;           // optional: the papers held of each grade
    int buy_price_white_paper = 0, buy_price_white_paper_10x = 0;  // gems
    int buy_one_price = 0, buy_ten_price = 0;                      // papers of the draw's grade
    std::array<int, kGrades> mat_index{}, mat_numb{};
    std::array<int, 10> First_on{}, Bp_Index{}, Great_On{};

    GameScript_UI_Blueprint();
    void awake() override;
    void start() override;

    void Check_UI_Btn_Blueprint();
    void buy_whitepaper();
    void buy_whitepaper_10x();
    void buy_blueprint(int starnumb_);
    void buy_blueprint_10x(int starnumb_);
};

// The three accessory families' draws: one random member below its level limit goes up a level.
// The draw buttons are shown only while some member is below its limit; the draws also refuse a
// family at its maximum, taking nothing.
class GameScript_Accessories : public eng::Component {
  public:
    inline static eng::Ref<GameScript_Accessories> instance;

    static constexpr eng::Message<> buy_access_msg{"buy_access"};
    static constexpr eng::Message<> buy_access_manual_msg{"buy_access_manual"};
    static constexpr eng::Message<> buy_access_soulstone_msg{"buy_access_soulstone"};

    static constexpr int kAccessoryGems = 200;
    static constexpr int kJewelGold = 20'000'000;
    static constexpr double kSoulstoneGoldAdded = 1'000'000'000;
    static constexpr int kAccessoryHvirus = 200, kJewelHvirus = 200'000;

    GameScript_Accessories();
    void awake() override;

    void buy_access();
    void buy_access_manual();
    void buy_access_soulstone();
    void SetUI_() {}
};
