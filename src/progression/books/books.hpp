#pragma once
// The book tab's collections: numbered cells for weapons, zombies and skins, the weapon detail, the
// skin sets with their members, and the list of bonuses the complete sets give. A cell is collected
// once its thing was owned; its reward button pays a one-time gem reward through the lobby's book
// handlers (GameScript_UI_Upgrade), which then refresh the panel so the cell redraws:
//
//   auto& cell = o.add<Lobby_Book_Skin>();
//   cell.Numb = 14;
//   cell.OB_BOOK_GETGEM = reward_button;   // a BTN_MSG_INT bound to "skin_book_getgem"
//
// Every widget here redraws itself each time it becomes active and reads only the record and tables.
#include <array>
#include <string>
#include <vector>

#include "engine/message.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"

namespace ui {
class Image;
class Label;
}  // namespace ui

namespace books {

enum class Book { Weapon, Zombie, Skin };

// A book entry as its cell shows it.
enum class Entry { Locked, Not_Collected, Reward_Pending, Rewarded };
Entry entry(Book book, int key);

// The complete sets' bonuses, in ascending bonus index, as {index, total} without zero totals.
std::vector<std::array<int, 2>> earned_bonuses();

}  // namespace books

// What the three book cells share; each kind paints its own picture and frame.
class Lobby_Book_Cell : public eng::Component {
  public:
    bool Active = true;
    int Numb = 0;
    eng::Ref<ui::Image> Sprite_Weapon, Sprite_Flame;
    eng::Ref<ui::Label> Label_No_Numb;
    eng::Ref<eng::Object> OB_ACTIVE, OB_LOCKED, OB_BOOK_INFOR, OB_BOOK_GETGEM;

    void on_enable() override { SetUI_Img(); }
    void SetUI_Img();
    virtual books::Book book() const = 0;

  protected:
    virtual std::string picture() const = 0;
    virtual void paint(books::Entry e) = 0;
    void buttons(bool info, bool reward);
};

class Lobby_GunBook : public Lobby_Book_Cell {
  public:
    eng::Ref<eng::Object> OB_STAR;  // answers "SetStar"
    books::Book book() const override { return books::Book::Weapon; }

  protected:
    std::string picture() const override;
    void paint(books::Entry e) override;
};

class Lobby_Book_Zombie : public Lobby_Book_Cell {
  public:
    books::Book book() const override { return books::Book::Zombie; }

  protected:
    std::string picture() const override;
    void paint(books::Entry e) override;
};

class Lobby_Book_Skin : public Lobby_Book_Cell {
  public:
    eng::Ref<eng::Object> OB_STAR;  // answers "SetStar"; the skin's grade beside its frame colour
    books::Book book() const override { return books::Book::Skin; }

  protected:
    std::string picture() const override;
    void paint(books::Entry e) override;
};

// The weapon book's detail: GameScript_UI::Selected_Book_Weapon as its craft card shows it.
class Book_Wp_Enable : public eng::Component {
  public:
    bool with_sp = true;
    int Sp_Numb = 0;
    std::string Sp_Name;
    eng::Ref<ui::Image> Sprite_Weapon;
    std::array<eng::Ref<ui::Image>, 2> Sprite_Weapon_Frame;
    eng::Ref<eng::Object> OB_STAR;
    eng::Ref<ui::Label> Label_Name, Label_Damage, Label_Bullet, Label_Reload, Label_AtSpeed, Label_Pass,
        Label_Head_Per, Label_Head_Dam, Label_Double, Label_Price, Label_Sp;
    std::array<eng::Ref<ui::Image>, 3> Sprite_Mat, Sprite_Mat_Frame;
    std::array<eng::Ref<ui::Label>, 3> Label_Mat_Numb;

    void start() override;
    void on_enable() override;
    void SetUI_Data();

  private:
    bool started_ = false;
};

// A cell of the material grid: the count held as the wallet last saved it, its button bound to the
// main screen's mat_btn, and a mark while it is the material shown.
class Lobby_Mathave : public eng::Component {
  public:
    bool Active = true;
    int Numb = 0;
    eng::Ref<ui::Image> Sprite_Zombie;
    eng::Ref<ui::Label> Label_Z_Numb, Label_No_Numb;
    eng::Ref<eng::Object> OB_ACTIVE, OB_LOCKED, OB_SELECTED, BTN_MAT;  // BTN_MAT answers "SetNum"
    std::array<eng::Ref<ui::Image>, 2> Sprite_Flame;
    bool FirstRun = false;

    void start() override;
    void on_enable() override;
    void SetUI_Img();
};

// One member of a set row.
class SkinCollect_Icon : public eng::Component {
  public:
    static constexpr eng::Message<int> SETUI_HAVE_msg{"SETUI_HAVE"}, SETUI_NOTHAVE_msg{"SETUI_NOTHAVE"},
        DeActive_This_msg{"DeActive_This"};
    int skin_num = 0, Grade_This = 0;
    eng::Ref<eng::Object> Ob_Active, Ob_STAR;
    eng::Ref<ui::Image> Sprite_Icon;
    std::array<eng::Ref<ui::Image>, 2> Sprite_Flame;

    SkinCollect_Icon();
    void SETUI_HAVE(int skin);
    void SETUI_NOTHAVE(int skin);
    void DeActive_This(int);

  private:
    void paint(int skin, bool have);
};

// A skin set: its members, the owned count after the name and the bonus it gives.
class BTN_SkinCollect : public eng::Component {
  public:
    bool FirstRun = false;
    int SCL_Numb = 0;
    eng::Ref<ui::Label> Label_Name, Label_SP_INDEX_VALUE;
    std::array<eng::Ref<eng::Object>, 6> Ob_Skin;  // answer SETUI_HAVE, SETUI_NOTHAVE, DeActive_This
    std::array<int, 6> in_skin_index{};
    int MAX_SKIN_NEED = 0, NOW_SKIN_NEED = 0, index_name_numb = 0, SP_INDEX = 0, SP_VALUE = 0;

    void start() override;
    void on_enable() override;
    void SETUI();
};

// The bonuses of every complete set, one line per bonus index, from the first label without gaps.
class Status_Skin_Collection : public eng::Component {
  public:
    std::vector<eng::Ref<ui::Label>> Label_Value;  // entries 1..22 are written
    std::array<int, 23> Data_Value{}, Data_Into_index{};
    bool Start_Bool = false;

    void start() override;
    void on_enable() override;
    void SetUI_Data();
};
