/*
 * Draws the collection screens: book cells for weapons, zombies and skins, the weapon detail, the
 * material grid and the skin sets with their summed bonuses. books::entry() turns the record's
 * flags into one state; Lobby_Book_Cell::SetUI_Img() draws what the cells share and then calls the
 * derived cell's paint() to refine it. BTN_SkinCollect reads one set and drives its icons by
 * messages, while Status_Skin_Collection lists the totals from the rules. Panels with start() and
 * on_enable() draw first in start() and again when enabled later.
 */
#include "progression/books/books.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

using books::Book;
using books::Entry;

namespace {

const eng::Color kGreen{0, 1, 0, 1}, kGray{0.5f, 0.5f, 0.5f, 1}, kCyan{0, 1, 1, 1}, kMagenta{1, 0, 1, 1},
    kYellow{1, 0.9216f, 0.0157f, 1};

// Calls set_active() just when the state changes, so a redraw does not switch on what is already
// on.
void show(const eng::Ref<eng::Object>& o, bool on) {
    if (eng::Object* p = o.get(); p && p->active_self() != on) p->set_active(on);
}
// An empty sprite name keeps the current picture and changes the colour alone; many calls below
// rely on this to recolour after the picture is set.
void paint(const eng::Ref<ui::Image>& i, const std::string& sprite, eng::Color c) {
    if (ui::Image* p = i.get()) {
        if (!sprite.empty()) p->sprite = sprite;
        p->color = c;
    }
}
// Sets the colour every time, so leaving out c turns the label white again rather than keeping its
// last colour.
void write(const eng::Ref<ui::Label>& l, const std::string& text, eng::Color c = eng::colors::white) {
    if (ui::Label* p = l.get()) {
        p->text = text;
        p->color = c;
    }
}
void star(const eng::Ref<eng::Object>& row, int grade) {
    if (eng::Object* o = row.get()) o->send(msg::SetStar, grade);
}
const DataBaseScript& rules() { return *DataBaseScript::instance; }
const DataTableManager& tables() { return DataTableManager::Instance(); }
eng::Color grade_colour(int grade) { return rules().Get_Color_Star(grade); }

// Accepts keys 0 to 199. Others, such as -1 or 200, throw with the key in the message before any
// record array is touched.
std::size_t at(int key) {
    if (key < 0 || key >= 200) throw std::out_of_range(fmt::format("no book entry {}", key));
    return std::size_t(key);
}

// Copies all six slots, empty ones included, so positions match the icons, and returns how many
// are used: 4, 9, 0, 0, 0, 0 gives 2.
int members_of(const RefSkinCollect& row, std::array<int, 6>& out) {
    out = {row.S_SCO_S1, row.S_SCO_S2, row.S_SCO_S3, row.S_SCO_S4, row.S_SCO_S5, row.S_SCO_S6};
    int n = 0;
    for (int m : out) n += m != 0;
    return n;
}

}  // namespace

namespace books {

// Never returns Locked; that state comes from a cell whose Active is false. A reward flag without
// the found flag still gives Not_Collected.
Entry entry(Book book, int key) {
    const auto& r = core::record();
    const std::size_t i = at(key);
    const bool found = book == Book::Weapon   ? r.Weapon_Book.at(i)
                       : book == Book::Zombie ? r.Zombie_Book.at(i)
                                              : r.Skin_Book.at(i);
    const bool taken = book == Book::Weapon   ? r.Weapon_Book_Reward.at(i)
                       : book == Book::Zombie ? r.Zombie_Book_Reward.at(i)
                                              : r.Skin_Book_Reward.at(i);
    if (!found) return Entry::Not_Collected;
    return taken ? Entry::Rewarded : Entry::Reward_Pending;
}

std::vector<std::array<int, 2>> earned_bonuses() {
    const std::array<int, 23> totals = rules().Get_Data_Skin_Collection_Data_All();
    std::vector<std::array<int, 2>> out;
    // Starts at 1, so slot 0 of the totals is never reported. Totals of 10 at index 3 and 5 at
    // index 7 give the pairs {3, 10} and {7, 5}.
    for (int index = 1; index < int(totals.size()); ++index)
        if (totals[std::size_t(index)] != 0) out.push_back({index, totals[std::size_t(index)]});
    return out;
}

}  // namespace books

// ---- book cells ----

void Lobby_Book_Cell::buttons(bool info, bool reward) {
    // Both buttons get the cell's number, whichever of them is shown afterwards.
    for (const auto* b : {&OB_BOOK_INFOR, &OB_BOOK_GETGEM})
        if (eng::Object* o = b->get()) o->send(msg::SetNum, Numb);
    show(OB_BOOK_INFOR, info);
    show(OB_BOOK_GETGEM, reward);
}

void Lobby_Book_Cell::SetUI_Img() {
    write(Label_No_Numb, "No." + std::to_string(Numb));
    // An inactive cell is Locked without a look at the record.
    const Entry e = Active ? books::entry(book(), Numb) : Entry::Locked;
    ::paint(Sprite_Weapon, picture(), eng::colors::white);
    show(OB_ACTIVE, e != Entry::Locked);
    show(OB_LOCKED, e == Entry::Locked);
    // A locked cell keeps its picture, tinted gray, and loses both buttons here, which lets the
    // derived paint() return early for this state.
    if (e == Entry::Locked) {
        ::paint(Sprite_Weapon, "", kGray);
        show(OB_BOOK_INFOR, false);
        show(OB_BOOK_GETGEM, false);
    }
    // Has to be last: for an entry not collected, the zombie and skin cells undo the choice of
    // OB_ACTIVE and OB_LOCKED made above.
    paint(e);
}

// A weapon not yet found still shows as a silhouette whose details can be opened.
std::string Lobby_GunBook::picture() const { return "g" + std::to_string(Numb); }
void Lobby_GunBook::paint(Entry e) {
    const int grade = tables().refWeapons.at(Numb).W_STAR;
    const eng::Color c = grade_colour(grade);
    if (e == Entry::Locked) {
        ::paint(Sprite_Flame, "", c);
        return;
    }
    // The reward button takes the place of the detail button while a gem reward waits, and the
    // detail button returns once it is taken.
    buttons(e != Entry::Reward_Pending, e == Entry::Reward_Pending);
    star(OB_STAR, grade);
    if (e == Entry::Not_Collected) {
        ::paint(Sprite_Weapon, "", eng::colors::black);
        ::paint(Sprite_Flame, "", eng::colors::black.with_alpha(0.5f));
    } else {
        ::paint(Sprite_Weapon, "", eng::colors::white);
        ::paint(Sprite_Flame, "", c);
    }
}

// A zombie not yet attracted stays locked; its frame is cyan only while its reward waits.
std::string Lobby_Book_Zombie::picture() const { return "z" + std::to_string(Numb); }
void Lobby_Book_Zombie::paint(Entry e) {
    // SetUI_Img() treated this entry as active, so the two objects are switched over and the
    // picture is replaced by the question mark.
    if (e == Entry::Not_Collected) {
        show(OB_ACTIVE, false);
        show(OB_LOCKED, true);
        ::paint(Sprite_Weapon, "z_question", kGray);
    }
    if (e == Entry::Locked || e == Entry::Not_Collected) {
        ::paint(Sprite_Flame, "", kGray);
        return;
    }
    buttons(e == Entry::Rewarded, e == Entry::Reward_Pending);
    ::paint(Sprite_Flame, "", e == Entry::Reward_Pending ? kCyan : kGray);
}

// A skin's frame is always in its grade's colour; one not yet owned stays locked.
std::string Lobby_Book_Skin::picture() const { return "c_" + std::to_string(Numb); }
void Lobby_Book_Skin::paint(Entry e) {
    // Frame and stars are drawn ahead of the early return, so a locked skin shows its grade as
    // well.
    const int grade = tables().refSkin.at(Numb).S_STAR;
    ::paint(Sprite_Flame, "", grade_colour(grade));
    star(OB_STAR, grade);
    if (e == Entry::Not_Collected) {
        show(OB_ACTIVE, false);
        show(OB_LOCKED, true);
        ::paint(Sprite_Weapon, "c_question", kGray);
    }
    if (e == Entry::Locked || e == Entry::Not_Collected) return;
    buttons(e == Entry::Rewarded, e == Entry::Reward_Pending);
}

// ---- the weapon detail ----

void Book_Wp_Enable::start() {
    SetUI_Data();
    started_ = true;
}

void Book_Wp_Enable::on_enable() {
    // An enable that comes before start() draws nothing, as start() does the first drawing. Later
    // ones redraw, so the panel picks up a newly selected weapon.
    if (started_) SetUI_Data();
}

void Book_Wp_Enable::SetUI_Data() {
    const GameScript_UI* s = GameScript_UI::instance.get();
    // Falls back to weapon 1 when there is no lobby UI to ask.
    const int w = s ? s->Selected_Book_Weapon : 1;
    const RefWeapons& row = tables().refWeapons.at(w);
    const eng::Color c = grade_colour(row.W_STAR);
    const bool found = core::record().Weapon_Book.at(at(w));
    // A weapon not found yet appears as a black silhouette, though its name and figures below are
    // shown in full.
    paint(Sprite_Weapon, "g" + std::to_string(w), found ? eng::colors::white : eng::colors::black);
    star(OB_STAR, row.W_STAR);
    for (auto& f : Sprite_Weapon_Frame) paint(f, "", c);
    write(Label_Name, rules().GetName_Weapons(w), c);
    write(Label_Damage, std::to_string(row.W_DAMAGE));
    write(Label_Bullet, std::to_string(row.W_BULLET));
    // The g format drops trailing zeros: 1.50 reads "1.5" and 2.0 reads "2".
    write(Label_Reload, fmt::format("{:g}", row.W_RELOADTIME));
    write(Label_AtSpeed, fmt::format("{:g}", row.W_AT_SPEED));
    write(Label_Pass, std::to_string(row.W_PASS_PERSENT) + "%");
    write(Label_Head_Per, std::to_string(row.W_HEAD_PERSENT) + "%");
    write(Label_Head_Dam, std::to_string(row.W_HEAD_DAMAGE) + "%");
    write(Label_Double, std::to_string(row.W_DOUBLE_PERSENT) + "%");
    // The two arrays pair up by position: counts[i] is the amount needed of material mats[i].
    const std::array<int, 3> mats{row.W_M1_INDEX, row.W_M2_INDEX, row.W_M3_INDEX};
    const std::array<int, 3> counts{row.W_M1_NUMB, row.W_M2_NUMB, row.W_M3_NUMB};
    for (std::size_t i = 0; i < 3; ++i) {
        paint(Sprite_Mat[i], "m_" + std::to_string(mats[i]), eng::colors::white);
        paint(Sprite_Mat_Frame[i], "", rules().Get_Color_Material(mats[i]));
        write(Label_Mat_Numb[i], std::to_string(counts[i]));
    }
    write(Label_Price, std::to_string(row.W_CRAFT_PRICE));  // a plain number, no separators
    // The special line is optional. Type 0 is written in white and any other in magenta.
    if (with_sp) {
        Sp_Numb = row.W_TYPE;
        Sp_Name = rules().Get_String_Sp_By_Num_Book(row.W_TYPE);
        write(Label_Sp, Sp_Name, row.W_TYPE != 0 ? kMagenta : eng::colors::white);
    }
}

// ---- the material grid ----

void Lobby_Mathave::start() {
    SetUI_Img();
    FirstRun = true;
}

void Lobby_Mathave::on_enable() {
    if (FirstRun) SetUI_Img();
}

void Lobby_Mathave::SetUI_Img() {
    write(Label_No_Numb, "No." + std::to_string(Numb));
    // An inactive cell returns early, so everything the active part may have changed, including
    // the selection mark, has to be reset here.
    if (!Active) {
        show(BTN_MAT, false);
        show(OB_LOCKED, false);
        paint(Sprite_Zombie, "m_question", kGray);
        write(Label_Z_Numb, "");
        paint(Sprite_Flame[0], "", kGray.with_alpha(0.65f));
        paint(Sprite_Flame[1], "", kGray);
        show(OB_SELECTED, false);
        return;
    }
    show(BTN_MAT, true);
    if (eng::Object* b = BTN_MAT.get()) b->send(msg::SetNum, Numb);
    show(OB_LOCKED, false);
    const int count = core::record().Item_Material.at(std::size_t(Numb));
    const eng::Color frame = rules().Get_Color_Material(Numb);
    // Zero or less counts as having none: picture and number turn gray and the first frame fades
    // to 0.65, while the second keeps the material's full colour.
    const bool none = count <= 0;
    paint(Sprite_Zombie, "m_" + std::to_string(Numb), none ? kGray : eng::colors::white);
    paint(Sprite_Flame[0], "", frame.with_alpha(none ? 0.65f : 1.f));
    paint(Sprite_Flame[1], "", frame);
    write(Label_Z_Numb, std::to_string(count), none ? kGray : kYellow);
    const GameScript_UI* s = GameScript_UI::instance.get();
    // Marks the cell whose number is the selected material; without a lobby UI no cell is marked.
    show(OB_SELECTED, s && s->STATE_MAT_SELECT == Numb);
}

// ---- skin sets ----

SkinCollect_Icon::SkinCollect_Icon() {
    // BTN_SkinCollect knows its icons just as plain objects, so these three messages are its way
    // to reach them.
    on(SETUI_HAVE_msg, &SkinCollect_Icon::SETUI_HAVE);
    on(SETUI_NOTHAVE_msg, &SkinCollect_Icon::SETUI_NOTHAVE);
    on(DeActive_This_msg, &SkinCollect_Icon::DeActive_This);
}

// An owned skin is drawn normally. A missing one becomes a black silhouette with its first frame
// at half strength, but keeps its grade colour and stars.
void SkinCollect_Icon::paint(int skin, bool have) {
    show(Ob_Active, true);
    skin_num = skin;
    Grade_This = tables().refSkin.at(skin).S_STAR;
    const eng::Color c = grade_colour(Grade_This);
    ::paint(Sprite_Icon, "c_" + std::to_string(skin), have ? eng::colors::white : eng::colors::black);
    ::paint(Sprite_Flame[0], "", c.with_alpha(have ? 1.f : 0.5f));
    ::paint(Sprite_Flame[1], "", c);
    star(Ob_STAR, Grade_This);
}

void SkinCollect_Icon::SETUI_HAVE(int skin) { paint(skin, true); }
void SkinCollect_Icon::SETUI_NOTHAVE(int skin) { paint(skin, false); }
// The number is ignored; the parameter is there because message handlers take an int.
void SkinCollect_Icon::DeActive_This(int) { show(Ob_Active, false); }

void BTN_SkinCollect::start() {
    SETUI();
    FirstRun = true;
}

void BTN_SkinCollect::on_enable() {
    if (FirstRun) SETUI();
}

void BTN_SkinCollect::SETUI() {
    const RefSkinCollect& row = tables().refSkinCollect.at(SCL_Numb);
    MAX_SKIN_NEED = members_of(row, in_skin_index);
    index_name_numb = row.S_SCO_NAME_INT;
    SP_INDEX = row.S_SCO_SP_INDEX;
    SP_VALUE = row.S_SCO_SP_VALUE;
    const auto& r = core::record();
    NOW_SKIN_NEED = 0;
    for (std::size_t i = 0; i < in_skin_index.size(); ++i) {
        const int skin = in_skin_index[i];
        eng::Object* icon = Ob_Skin[i].get();
        // Testing for 0 first keeps an empty slot from being looked up as skin 0 and counted.
        const bool have = skin != 0 && r.Skin_Bool.at(at(skin));
        // Counted before the icon check, so a missing icon object does not lower the total. With
        // members 4, 9 and 12, of which 4 and 12 are owned, the name ends in "(2/3)".
        NOW_SKIN_NEED += have;
        if (!icon) continue;
        if (skin == 0)
            icon->send(SkinCollect_Icon::DeActive_This_msg, 0);
        else
            icon->send(have ? SkinCollect_Icon::SETUI_HAVE_msg : SkinCollect_Icon::SETUI_NOTHAVE_msg, skin);
    }
    write(Label_Name,
          fmt::format("{} ({}/{})", tables().GetSkinName(index_name_numb), NOW_SKIN_NEED, MAX_SKIN_NEED),
          kGray);
    // A set without members counts as complete, as the bonus sum counts it.
    write(Label_SP_INDEX_VALUE, rules().Get_String_Skin_Collection_Data(SP_INDEX, SP_VALUE),
          NOW_SKIN_NEED == MAX_SKIN_NEED ? kGreen : kGray);
}

void Status_Skin_Collection::start() {
    SetUI_Data();
    Start_Bool = true;
}

void Status_Skin_Collection::on_enable() {
    if (Start_Bool) SetUI_Data();
}

void Status_Skin_Collection::SetUI_Data() {
    Data_Value = rules().Get_Data_Skin_Collection_Data_All();
    Data_Into_index.fill(0);
    // Packs the bonuses that are not 0 towards the front, from slot 1 on. With totals at 3 and 7,
    // slots 1 and 2 hold 3 and 7 and the rest stay 0, which means an empty line.
    std::size_t next = 1;
    for (int index = 1; index <= 22; ++index)
        if (Data_Value[std::size_t(index)] != 0) Data_Into_index[next++] = index;
    // Label 0 is not written, matching the lists that start at 1. Stopping at the label count
    // allows fewer labels than the 22 possible bonuses; those that do not fit are left out.
    for (std::size_t i = 1; i < Label_Value.size() && i <= 22; ++i) {
        const int index = Data_Into_index[i];
        write(
            Label_Value[i],
            index == 0 ? "" : rules().Get_String_Skin_Collection_Data(index, Data_Value[std::size_t(index)]),
            kGreen);
    }
}
