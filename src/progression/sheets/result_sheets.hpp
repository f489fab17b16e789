#pragma once
// Draw result sheets: one card for a single result, a sheet of cards for a multiple draw, and a
// summary that only counts results by grade. The draw is done before a sheet opens; the sheet shows
// what it is sent and closes again. Open one from its template and send it the results at once:
//
//   eng::Object& sheet = sheets::open(shop.OB_SKIN_BUY_10X);   // e.g. sheets::templates().Draw_Weapon_10X
//   sheet.send(msg::SetWeapon_10x, skin_ids);                  // 11 skin ids
//
// The messages each sheet answers are in core/messages.hpp under "Draw result sheets". A sheet holds
// the lobby (GameScript_UI::UI_ACTIVE false) from its first frame until it closes; a card inside a
// sheet (bool_10x) leaves that to the sheet. Cards reveal themselves in grade order, the best last
// with a glow; a tap on the sheet skips the reveal; the close button is bound to "Desthis".
#include <array>
#include <functional>
#include <vector>

#include "engine/message.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"
#include "engine/routine.hpp"

namespace ui {
class Image;
class Label;
}  // namespace ui

namespace sheets {

// The templates, filled by the lobby's scene code when the game assembles. Senders keep
// copies in their own template fields (OB_SKIN_BUY, OB_BP_BUY_10X...).
struct Templates {
    eng::Template Draw_Weapon, Draw_Weapon_10X, Draw_Weapon_50X, Draw_Weapon_220X;
    eng::Template Draw_Weapon_Success;  // the skin card under its own title, for a single mix gone up
    eng::Template Draw_Weapon_5X_MIX, Draw_Weapon_11X_MIX, Draw_Weapon_50X_Mix, Mix_Skin_55X_Fast;
    eng::Template UI_Stone_Draw, Draw_Stone_10X, Draw_Stone_220X;
    eng::Template Draw_Blueprint, Draw_Blueprint_10X;
};
Templates& templates();

// Instantiates a sheet over the lobby's popups (on the canvas when there is no lobby).
eng::Object& open(const eng::Template& t);

// Whether a sheet or a single card standing now holds the lobby; the result popups ask before they
// free it.
bool any_holding();

// What every card and sheet shares: holding the lobby, the close button and the timed close.
class Sheet_Base : public eng::Component {
  public:
    double WaitTime_ = 10;     // seconds of game time before the timed close
    int Reselect_Tab = -1;     // the lobby tab Desthis re-selects (GameScript_UI::Panel), -1 none
    bool Timed_Close = false;  // the template starts DesThisOb once the reveal is over

    Sheet_Base();
    void start() override;
    void on_destroy() override;
    // The close button: frees the lobby, re-selects Reselect_Tab, destroys the sheet.
    void Desthis();
    // The timed close: after WaitTime_, frees the lobby and destroys the sheet, re-selecting nothing.
    void DesThisOb();
    bool holds_lobby() const { return holding_; }
    // The grade a single card shows (1 for sheets); the reveal orders and lights cards by it.
    virtual int grade() const { return 1; }

  protected:
    // Whether this component holds the lobby while it stands (false for a card inside a sheet).
    virtual bool holds() const { return true; }
    // Called on the first frame, before the lobby is held.
    virtual void opening() {}

  private:
    eng::Routine Close_After();
    void release();
    bool holding_ = false, closing_ = false;
};

// The reveal: cards pop in one after another in grade order (lowest first), grades 4 and 5 with a
// burst of their "Glow" child and a fanfare; Skip_Reveal (a tap on the sheet) shows them all at once.
// A sheet's template adds one beside the sheet, which hands it its cards and grades when filled; a
// single card's template adds one too, and the card pops its child "Card" when it opens.
class Sheet_Reveal : public eng::Component {
  public:
    double Step = 0.12;               // seconds between cards
    double Pop_Time = 0.22;           // one card's pop
    std::function<void()> on_done;    // once every card shows (the template's timed close starts here)
    eng::Ref<eng::Object> Skip_Hint;  // shown while the cards of a sheet are being dealt

    Sheet_Reveal();
    void reveal(std::vector<eng::Ref<eng::Object>> cards, std::vector<int> grades);
    void Skip_Reveal();
    bool done() const { return done_; }
    int shown() const { return shown_; }

  private:
    eng::Routine Run();
    void show(std::size_t i, bool instant);
    void finish();
    std::vector<eng::Ref<eng::Object>> cards_;
    std::vector<int> grades_;
    std::vector<std::size_t> order_;
    int shown_ = 0;
    bool done_ = true;
};

// ---- single cards ----

// A skin result: name in the grade colour, picture "c_" + id, glow, frame and star row.
class Draw_Weapon : public Sheet_Base {
  public:
    eng::Ref<ui::Label> Label_ItemName;
    eng::Ref<ui::Image> Sprite_Item, Sprite_Glow, Sprite_Flame;
    std::array<eng::Ref<ui::Image>, 5> Sprite_Star;
    int SkinNumber = 0;
    bool bool_10x = false;
    bool Fast_Bool = false;

    Draw_Weapon();
    void SetWeapon(int skin);
    void SetStar_Sprite(int n);
    int grade() const override { return grade_; }

  protected:
    bool holds() const override { return !bool_10x; }
    void opening() override;

  private:
    int grade_ = 1;
};

// An upgrade stone result: picture "m_" + id and "+count". No timed close.
class UI_Stone_Draw : public Sheet_Base {
  public:
    bool Bool_10x = false;
    int Index_ = 1, Numb = 0;
    eng::Ref<ui::Image> Sprite_Mat, Sprite_Glow, Sprite_Flame;
    eng::Ref<ui::Label> Label_Numb;

    UI_Stone_Draw();
    void GetNum_(const std::vector<int>& id_and_count);
    int grade() const override;

  protected:
    bool holds() const override { return !Bool_10x; }
};

// A blueprint or white-paper result.
class Draw_Blueprint : public Sheet_Base {
  public:
    eng::Ref<ui::Label> Label_ItemName;
    eng::Ref<ui::Image> Sprite_Item, Sprite_Glow, Sprite_Flame;
    eng::Ref<eng::Object> GREAT_SUCCESS, BP_TEXT_OB;
    std::array<eng::Ref<ui::Image>, 5> Sprite_Star;
    int FirstGet = 0, BP_Index = 0;
    bool bool_10x = false;

    Draw_Blueprint();
    void SetWeapon(const std::vector<int>& first_and_weapon);
    void Set_W_Paper_by_star(int grade);
    void Great_On();
    void SetStar_Sprite(int n);
    int grade() const override { return grade_; }

  protected:
    bool holds() const override { return !bool_10x; }

  private:
    void paint(int grade);
    int grade_ = 1;
};

// ---- sheets of cards ----

// Skin sheets: the 11 and 55 draws, the 55 mix (no markers); the 5 and 11 mixes (a great marker per card).
class Draw_Weapon_Sheet : public Sheet_Base {
  public:
    std::vector<eng::Ref<Draw_Weapon>> WEAPONOB;
    std::vector<eng::Ref<eng::Object>> GREAT_ELECT;  // empty on sheets without markers

    void fill(const std::vector<int>& skins);
    void Set_Skin_Great(const std::vector<int>& great);
};
class Draw_Weapon_10X : public Draw_Weapon_Sheet {
  public:
    Draw_Weapon_10X();
};
class Draw_Weapon_50X : public Draw_Weapon_Sheet {
  public:
    Draw_Weapon_50X();
};
class Draw_Weapon_5X_MIX : public Draw_Weapon_Sheet {
  public:
    Draw_Weapon_5X_MIX();
};
class Draw_Weapon_11X_MIX : public Draw_Weapon_Sheet {
  public:
    Draw_Weapon_11X_MIX();
};
class Draw_Weapon_50X_Mix : public Draw_Weapon_Sheet {
  public:
    Draw_Weapon_50X_Mix();
};

// Summaries: counts by grade 1 to 5 in Label_GetNum.
class Grade_Summary : public Sheet_Base {
  public:
    std::array<eng::Ref<ui::Label>, 5> Label_GetNum;
    eng::Ref<ui::Label> Label_Total;  // optional: the five counts added up
    std::array<int, 5> Counts{};      // grades 1 to 5, from zero, never reset

  protected:
    void count(int grade);
    void show_counts();
};
class Draw_Weapon_220X : public Grade_Summary {
  public:
    Draw_Weapon_220X();
    void SetWeapon_220x(const std::vector<int>& skins);
};
class Mix_Skin_55X_Fast : public Draw_Weapon_220X {};
class Draw_Stone_220X : public Grade_Summary {
  public:
    Draw_Stone_220X();
    void SetStone_220x(const std::vector<int>& stones);
};

// Eleven stone cards: the ids arrive first, then the counts, which fill the cards.
class Draw_Stone_10X : public Sheet_Base {
  public:
    std::vector<eng::Ref<UI_Stone_Draw>> WEAPONOB;
    std::array<int, 11> STONE_INDEX{}, STONE_NUMB{};

    Draw_Stone_10X();
    void Set_Stone_10x_index(const std::vector<int>& ids);
    void Set_Stone_10x_numb(const std::vector<int>& counts);
};

// Ten blueprint cards: blueprints from the three arrays (filled on the third), or white papers.
class Draw_Blueprint_10X : public Sheet_Base {
  public:
    std::vector<eng::Ref<Draw_Blueprint>> WEAPONOB;
    std::array<int, 10> First_on{}, Bp_Index{}, Great_On{}, Get_Star{};

    Draw_Blueprint_10X();
    void GETDATA_FIRST_ON(const std::vector<int>& v);
    void GETDATA_BP_INDEX(const std::vector<int>& v);
    void GETDATA_GREAT_ON(const std::vector<int>& v);
    void GETDATA_STAR(const std::vector<int>& v);
};

}  // namespace sheets
