/*
 * Opens, fills, reveals and closes the sheets that show draw results. A message with the results
 * fills the cards, each card keeps its grade, and Sheet_Reveal pops them in from the lowest grade
 * to the highest. Sheets that hold the lobby switch off the screen's UI_ACTIVE in start and give
 * it back in release, once no other holding sheet or popup stands. The list of standing sheets is
 * shared by all of them and is what release and any_holding search. Blueprint and stone sheets get
 * their data in several messages, and the last one triggers the fill.
 */
#include "progression/sheets/result_sheets.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/messages.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "engine/world.hpp"
#include "lobby/effect_manager.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "progression/popups/result_popups.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"
#include "ui/tween.hpp"

namespace sheets {
namespace {

constexpr int kGlowGrade = 4;           // grades from here on reveal with a burst and a fanfare
constexpr std::size_t kLoudCards = 11;  // larger sheets click only for their best cards

// The list holds plain pointers: start adds a sheet and on_destroy takes it out, so an entry must
// never outlive its sheet.
std::vector<Sheet_Base*>& standing() {
    static std::vector<Sheet_Base*> s;
    return s;
}

// Without a rules object the cards are still drawn, in white.
eng::Color grade_colour(int grade) {
    if (DataBaseScript::instance) return DataBaseScript::instance->Get_Color_Star(grade);
    return eng::colors::white;
}

// The part's own alpha is kept, so a faint glow stays faint in its new colour.
void tint(const eng::Ref<ui::Image>& i, eng::Color c) {
    if (i) i->color = c.with_alpha(i->color.a);
}
void tint(const eng::Ref<ui::Label>& l, eng::Color c) {
    if (l) l->color = c.with_alpha(l->color.a);
}
void show(const eng::Ref<eng::Object>& o, bool on) {
    if (o) o->set_active(on);
}

// The star-row rule: up to 5 full over empty, 6..10 a second colour over full, past 10 all second.
void paint_stars(std::array<eng::Ref<ui::Image>, 5>& stars, int n) {
    // With n = 7 the first two stars take the second colour and the other three are plain full
    // ones; with n = 3 the last two are empty.
    for (int i = 0; i < 5; ++i) {
        auto& s = stars[std::size_t(i)];
        if (!s) continue;
        if (n <= 5)
            s->sprite = i < n ? "star_full" : "star_empty";
        else if (n <= 10)
            s->sprite = i < n - 5 ? "star_full_2" : "star_full";
        else
            s->sprite = "star_full_2";
    }
}

const DataTableManager& tables() {
    if (!DataTableManager::Instance) throw std::runtime_error("result sheets need the tables");
    return *DataTableManager::Instance;
}

int skin_grade(int skin) { return tables().refSkin.at(skin).S_STAR; }

}  // namespace

Templates& templates() {
    static Templates t;
    return t;
}

// The sheet goes under the effect manager's popup parent when there is one, otherwise it is
// created with no parent. A template that was never set throws instead of opening nothing.
eng::Object& open(const eng::Template& t) {
    if (!t) throw std::runtime_error("a result sheet template is not set");
    eng::World& w = eng::World::current();
    eng::Object* parent = nullptr;
    if (auto* fx = EffectManager::instance.get()) parent = fx->PopupParent.get();
    return w.instantiate(t, parent);
}

bool any_holding() {
    for (const Sheet_Base* s : standing())
        if (s->holds_lobby()) return true;
    return false;
}

// ---- open and close ----

Sheet_Base::Sheet_Base() {
    on(msg::Desthis, &Sheet_Base::Desthis);
    on(msg::DesThisOb, &Sheet_Base::DesThisOb);
}

void Sheet_Base::start() {
    // opening runs first, so a sheet can set its wait time before the timed close below starts
    // counting.
    opening();
    standing().push_back(this);
    auto* reveal = object().get<Sheet_Reveal>();
    // This is for a sheet whose reveal has not been started by a fill: its child "Card" is
    // revealed as a single card with the sheet's own grade. A reveal already under way is left
    // alone.
    if (reveal && reveal->done() && reveal->shown() == 0)
        if (eng::Object* card = object().child("Card")) reveal->reveal({card->ref()}, {grade()});
    if (holds())
        if (auto* screen = GameScript_UI::instance.get()) {
            screen->UI_ACTIVE = false;
            // holding_ is set only when the screen was really switched off, so release never gives
            // back a hold this sheet did not take.
            holding_ = true;
        }
    if (!Timed_Close) return;
    // The countdown waits for the last card to appear. With no reveal to wait for it begins at
    // once.
    if (reveal && !reveal->done())
        reveal->on_done = [this] { DesThisOb(); };
    else
        DesThisOb();
}

void Sheet_Base::DesThisOb() {
    // Repeated requests keep the first countdown running and do not start it afresh.
    if (!closing_ && !routine_running("DesThisOb")) start_routine("DesThisOb", Close_After());
}

eng::Routine Sheet_Base::Close_After() {
    co_await eng::Seconds(WaitTime_);
    // The sheet may have begun closing during the wait, so the flag is tested again before
    // anything is released.
    if (closing_) co_return;
    closing_ = true;
    release();
    object().destroy();
}

void Sheet_Base::Desthis() {
    // A second press while the sheet is on its way out does nothing, and the pending countdown is
    // stopped so that only one path destroys the object.
    if (closing_) return;
    closing_ = true;
    stop_routine("DesThisOb");
    if (auto* fx = EffectManager::instance.get()) fx->AudioPlay(0);
    // The flag first: a tab cannot be selected while the lobby is held.
    release();
    // A negative Reselect_Tab leaves the current tab as it is.
    if (Reselect_Tab >= 0)
        if (auto* screen = GameScript_UI::instance.get()) screen->selectbot(Reselect_Tab);
    object().destroy();
}

void Sheet_Base::release() {
    // Both closing paths and on_destroy come through here, and this test makes every call after
    // the first do nothing.
    if (!holding_) return;
    holding_ = false;
    // Another sheet or result popup still standing keeps the lobby held.
    for (Sheet_Base* s : standing())
        if (s != this && s->holding_) return;
    // With two holding sheets open, closing the first returns early because of the second, and
    // closing the second frees the lobby. Popups marked InHunting do not count as holders.
    for (Result_Popup* p : Result_Popup::open_popups())
        if (!p->InHunting) return;
    if (auto* screen = GameScript_UI::instance.get()) screen->UI_ACTIVE = true;
}

// Covers a sheet destroyed from outside without either closing method: the hold is still given
// back before the sheet leaves the list.
void Sheet_Base::on_destroy() {
    closing_ = true;
    release();
    std::erase(standing(), this);
}

// ---- the reveal ----

Sheet_Reveal::Sheet_Reveal() { on(msg::Skip_Reveal, &Sheet_Reveal::Skip_Reveal); }

void Sheet_Reveal::reveal(std::vector<eng::Ref<eng::Object>> cards, std::vector<int> grades) {
    // A reveal can be started again on the same sheet, so the earlier run must stop before its
    // card and order lists are replaced.
    stop_routine("Reveal");
    cards_ = std::move(cards);
    grades_ = std::move(grades);
    // Cards without a grade count as grade 1 and surplus grades are dropped, which keeps both
    // lists the same length for the sort.
    grades_.resize(cards_.size(), 1);
    order_.resize(cards_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = i;
    // Lowest grade first, the best saved for last; equal grades keep their places.
    std::stable_sort(order_.begin(), order_.end(),
                     [&](std::size_t a, std::size_t b) { return grades_[a] < grades_[b]; });
    for (auto& c : cards_)
        if (c) c->set_local_scale({0, 0});
    shown_ = 0;
    done_ = false;
    // Skipping is worth a word only when there is more than one card to wait for.
    if (Skip_Hint) Skip_Hint->set_active(cards_.size() > 1);
    start_routine("Reveal", Run());
}

eng::Routine Sheet_Reveal::Run() {
    // shown_ is a position in order_, not a card index. It moves on after each card, so
    // Skip_Reveal can take over from the same place.
    while (std::size_t(shown_) < order_.size()) {
        co_await eng::RealSeconds(Step);
        show(order_[std::size_t(shown_)], false);
        ++shown_;
    }
    finish();
}

void Sheet_Reveal::show(std::size_t i, bool instant) {
    // Here i is the card's own index. A card that is gone is passed over but still takes its step
    // in the reveal.
    eng::Object* card = cards_[i].get();
    if (!card) return;
    if (instant) {
        // A running pop would go on changing the scale after it is set, so it is stopped first.
        if (auto* t = card->get<ui::Tween>()) t->stop_all();
        card->set_local_scale({1, 1});
        return;
    }
    ui::tween_scale(*card, {1, 1}, float(Pop_Time), {.ease = ui::Ease::OutBack});
    const bool great = grades_[i] >= kGlowGrade;
    if (great)
        if (eng::Object* glow = card->find("Glow")) {
            // The glow starts at 2.2 times its size and shrinks back once the card's pop is half
            // done.
            glow->set_local_scale({2.2f, 2.2f});
            ui::tween_scale(*glow, {1, 1}, 0.6f, {.delay = float(Pop_Time) * 0.5f, .ease = ui::Ease::Out});
        }
    auto* fx = EffectManager::instance.get();
    if (!fx) return;
    // Grades from kGlowGrade up get the fanfare whatever the sheet's size. Other cards click only
    // on sheets of at most 11, so a 50-card reveal does not click fifty times.
    if (great)
        fx->AudioPlay_Success(0);
    else if (cards_.size() <= kLoudCards)
        fx->AudioPlay_Click(0);
}

void Sheet_Reveal::Skip_Reveal() {
    if (done_) return;
    // The routine is stopped first, otherwise it would go on advancing shown_ beside this loop.
    stop_routine("Reveal");
    for (; std::size_t(shown_) < order_.size(); ++shown_) show(order_[std::size_t(shown_)], true);
    // The cards already popping land at once too.
    for (auto& c : cards_)
        if (c) show(std::size_t(&c - cards_.data()), true);
    finish();
}

void Sheet_Reveal::finish() {
    if (done_) return;
    done_ = true;
    if (Skip_Hint) Skip_Hint->set_active(false);
    // The callback is taken out before it is called, so it runs once and may set a new one while
    // running.
    if (auto done = std::exchange(on_done, nullptr)) done();
}

// ---- skin card ----

Draw_Weapon::Draw_Weapon() {
    WaitTime_ = 4;
    on(msg::SetWeapon, &Draw_Weapon::SetWeapon);
}

// Fast_Bool has to be set before start, because this is where the wait is chosen.
void Draw_Weapon::opening() { WaitTime_ = Fast_Bool ? 2 : 4; }

void Draw_Weapon::SetWeapon(int skin) {
    SkinNumber = skin;
    const RefSkin& row = tables().refSkin.at(skin);
    // The grade is kept because the reveal asks the card for it after the fill, to place it in the
    // order.
    grade_ = row.S_STAR;
    const eng::Color c = grade_colour(grade_);
    tint(Label_ItemName, c);
    tint(Sprite_Glow, c);
    tint(Sprite_Flame, c);
    SetStar_Sprite(grade_);
    if (Label_ItemName) Label_ItemName->text = tables().GetSkinName(row.S_NAME);
    if (Sprite_Item) Sprite_Item->sprite = "c_" + std::to_string(skin);
}

void Draw_Weapon::SetStar_Sprite(int n) { paint_stars(Sprite_Star, n); }

// ---- stone card ----

UI_Stone_Draw::UI_Stone_Draw() { on(msg::GetNum_Ids, &UI_Stone_Draw::GetNum_); }

void UI_Stone_Draw::GetNum_(const std::vector<int>& id_and_count) {
    // Both the id and the count are read below, so a shorter list is refused before anything on
    // the card changes.
    if (id_and_count.size() < 2) throw std::invalid_argument("a stone card takes a stone id and a count");
    Index_ = id_and_count[0];
    Numb = id_and_count[1];
    // Stones 25 to 29 stand for grades 1 to 5, so 27 takes the colour of grade 3. Other ids leave
    // the tint alone and count as grade 1 in the reveal.
    if (Index_ >= 25 && Index_ <= 29) {
        const eng::Color c = grade_colour(Index_ - 24);
        tint(Sprite_Glow, c);
        tint(Sprite_Flame, c);
    }
    if (Sprite_Mat) Sprite_Mat->sprite = "m_" + std::to_string(Index_);
    if (Label_Numb) Label_Numb->text = "+" + std::to_string(Numb);
}

int UI_Stone_Draw::grade() const { return Index_ >= 25 && Index_ <= 29 ? Index_ - 24 : 1; }

// ---- blueprint card ----

Draw_Blueprint::Draw_Blueprint() {
    WaitTime_ = 5;
    on(msg::SetWeapon_Blueprint, &Draw_Blueprint::SetWeapon);
    on(msg::Set_W_Paper_by_star, &Draw_Blueprint::Set_W_Paper_by_star);
    on(msg::Great_On, &Draw_Blueprint::Great_On);
}

// Shared by both ways of filling the card, so the colour and the grade used by the reveal always
// agree.
void Draw_Blueprint::paint(int grade) {
    grade_ = grade;
    const eng::Color c = grade_colour(grade);
    tint(Label_ItemName, c);
    tint(Sprite_Glow, c);
    tint(Sprite_Flame, c);
}

void Draw_Blueprint::SetWeapon(const std::vector<int>& first_and_weapon) {
    if (first_and_weapon.size() < 2)
        throw std::invalid_argument("a blueprint card takes the unlocked flag and a weapon id");
    FirstGet = first_and_weapon[0];
    BP_Index = first_and_weapon[1];
    const RefWeapons& row = tables().refWeapons.at(BP_Index);
    paint(row.W_STAR);
    // Grade 3 gives "m_32" for the paper, and the blueprint itself uses the same name with "_2"
    // added.
    const std::string paper = "m_" + std::to_string(29 + row.W_STAR);
    if (FirstGet == 1) {
        // Already unlocked: the draw paid one white paper of that grade instead.
        if (Label_ItemName) Label_ItemName->text = "WHITE PAPER";
        if (Sprite_Item) Sprite_Item->sprite = paper;
        show(BP_TEXT_OB, false);
        // Returning here keeps the weapon's name and the blueprint text off a card that stands for
        // paper.
        return;
    }
    if (Label_ItemName) Label_ItemName->text = tables().GetWeaponName(row.W_NAME);
    if (Sprite_Item) Sprite_Item->sprite = paper + "_2";
    show(BP_TEXT_OB, true);
}

void Draw_Blueprint::Set_W_Paper_by_star(int grade) {
    // No weapon is known here, only a grade, so the name is a fixed text entry and the blueprint
    // text is hidden.
    paint(grade);
    if (Label_ItemName) Label_ItemName->text = tables().GetLanguageData(338);
    if (Sprite_Item) Sprite_Item->sprite = "m_" + std::to_string(29 + grade);
    show(BP_TEXT_OB, false);
}

void Draw_Blueprint::Great_On() { show(GREAT_SUCCESS, true); }

void Draw_Blueprint::SetStar_Sprite(int n) { paint_stars(Sprite_Star, n); }

// ---- skin sheets ----

namespace {
template <class Card>
std::vector<eng::Ref<eng::Object>> objects_of(const std::vector<eng::Ref<Card>>& cards) {
    std::vector<eng::Ref<eng::Object>> out;
    for (auto& c : cards) out.push_back(c ? eng::Ref<eng::Object>(&c->object()) : eng::Ref<eng::Object>());
    return out;
}

// Hands each card its result; a card that fails is logged and the next one goes on. Cards beyond
// the results sent stay hidden.
template <class Card, class Fill>
std::vector<int> forward(const eng::Component& sheet, const std::vector<eng::Ref<Card>>& cards,
                         std::size_t results, Fill fill) {
    std::vector<int> grades;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (!cards[i]) continue;
        if (i >= results) {
            // A sheet with more cards than results switches the spare ones off. They get grade 1,
            // so they come early in the order and the best result still comes last.
            cards[i]->object().set_active(false);
            grades.push_back(1);
            continue;
        }
        eng::guarded("result sheet card", &sheet, [&] { fill(i, cards[i]->object()); });
        // The grade is read after the fill because the card's own setter works it out.
        grades.push_back(cards[i]->grade());
    }
    return grades;
}

void start_reveal(eng::Object& sheet, std::vector<eng::Ref<eng::Object>> cards, std::vector<int> grades) {
    // A sheet without a Sheet_Reveal shows its filled cards as they are.
    if (auto* r = sheet.get<Sheet_Reveal>()) r->reveal(std::move(cards), std::move(grades));
}
}  // namespace

void Draw_Weapon_Sheet::fill(const std::vector<int>& skins) {
    auto grades = forward(*this, WEAPONOB, skins.size(), [&](std::size_t i, eng::Object& card) {
        // The result goes to the card's object as a message, and the card does its own lookup and
        // painting.
        card.send(msg::SetWeapon_Required, skins[i]);
    });
    start_reveal(object(), objects_of(WEAPONOB), std::move(grades));
}

void Draw_Weapon_Sheet::Set_Skin_Great(const std::vector<int>& great) {
    // Marks past the end of the list are hidden, so a short list also clears marks from an earlier
    // one.
    for (std::size_t i = 0; i < GREAT_ELECT.size(); ++i)
        show(GREAT_ELECT[i], i < great.size() && great[i] != 0);
}

Draw_Weapon_10X::Draw_Weapon_10X() { on(msg::SetWeapon_10x, &Draw_Weapon_10X::fill); }
Draw_Weapon_50X::Draw_Weapon_50X() { on(msg::SetWeapon_50x, &Draw_Weapon_50X::fill); }
Draw_Weapon_5X_MIX::Draw_Weapon_5X_MIX() {
    on(msg::SetWeapon_5x, &Draw_Weapon_5X_MIX::fill);
    on(msg::Set_Skin_Great, &Draw_Weapon_5X_MIX::Set_Skin_Great);
}
Draw_Weapon_11X_MIX::Draw_Weapon_11X_MIX() {
    // The eleven-card sheet listens to the same message as the five-card one, so changing that
    // message affects both.
    on(msg::SetWeapon_5x, &Draw_Weapon_11X_MIX::fill);
    on(msg::Set_Skin_Great, &Draw_Weapon_11X_MIX::Set_Skin_Great);
}
Draw_Weapon_50X_Mix::Draw_Weapon_50X_Mix() { on(msg::SetWeapon_50x, &Draw_Weapon_50X_Mix::fill); }

// ---- summaries ----

void Grade_Summary::count(int grade) {
    // The grade becomes an array index below, with grade 1 in slot 0, so anything outside 1 to 5
    // must stop here.
    if (grade < 1 || grade > 5)
        throw std::out_of_range("a summary counts grades 1 to 5, not " + std::to_string(grade));
    ++Counts[std::size_t(grade - 1)];
}

void Grade_Summary::show_counts() {
    // Counts is not cleared here, so a second batch sent to the same sheet adds to the first.
    for (std::size_t k = 0; k < 5; ++k)
        if (Label_GetNum[k]) Label_GetNum[k]->text = std::to_string(Counts[k]);
    long long total = 0;
    for (int c : Counts) total += c;
    if (Label_Total) Label_Total->text = std::to_string(total);
    // The rows pop in from the lowest grade; the labels already hold their final counts.
    std::vector<eng::Ref<eng::Object>> rows;
    std::vector<int> grades;
    for (std::size_t k = 0; k < 5; ++k) {
        eng::Object* row = Label_GetNum[k] ? Label_GetNum[k]->object().parent() : nullptr;
        // A label placed directly on the sheet has the sheet as its parent. Revealing that would
        // scale the whole sheet to zero, so an empty reference is passed instead.
        rows.push_back(row && row != &object() ? eng::Ref<eng::Object>(row) : eng::Ref<eng::Object>());
        grades.push_back(int(k) + 1);
    }
    start_reveal(object(), std::move(rows), std::move(grades));
}

Draw_Weapon_220X::Draw_Weapon_220X() { on(msg::SetWeapon_220x, &Draw_Weapon_220X::SetWeapon_220x); }

void Draw_Weapon_220X::SetWeapon_220x(const std::vector<int>& skins) {
    for (int s : skins) count(skin_grade(s));
    show_counts();
}

Draw_Stone_220X::Draw_Stone_220X() { on(msg::SetStone_220x, &Draw_Stone_220X::SetStone_220x); }

void Draw_Stone_220X::SetStone_220x(const std::vector<int>& stones) {
    // The same rule as on the stone card: 25 to 29 are grades 1 to 5 and any other id is counted
    // as grade 1.
    for (int s : stones) count(s >= 25 && s <= 29 ? s - 24 : 1);
    show_counts();
}

// ---- stone sheet ----

Draw_Stone_10X::Draw_Stone_10X() {
    on(msg::Set_Stone_10x_index, &Draw_Stone_10X::Set_Stone_10x_index);
    on(msg::Set_Stone_10x_numb, &Draw_Stone_10X::Set_Stone_10x_numb);
}

void Draw_Stone_10X::Set_Stone_10x_index(const std::vector<int>& ids) {
    // This only stores the ids, with 0 for missing ones. The counts must follow, since their
    // message does the filling.
    for (std::size_t i = 0; i < STONE_INDEX.size(); ++i) STONE_INDEX[i] = i < ids.size() ? ids[i] : 0;
}

void Draw_Stone_10X::Set_Stone_10x_numb(const std::vector<int>& counts) {
    for (std::size_t i = 0; i < STONE_NUMB.size(); ++i) STONE_NUMB[i] = i < counts.size() ? counts[i] : 0;
    auto grades = forward(
        *this, WEAPONOB, std::min(counts.size(), STONE_INDEX.size()), [&](std::size_t i, eng::Object& card) {
            card.send(msg::GetNum_Required_Ids, std::vector<int>{STONE_INDEX[i], STONE_NUMB[i]});
        });
    start_reveal(object(), objects_of(WEAPONOB), std::move(grades));
}

// ---- blueprint sheet ----

namespace {
void store(std::array<int, 10>& into, const std::vector<int>& v) {
    // Missing values become 0, so nothing is left over from an earlier message; values past the
    // tenth are ignored.
    for (std::size_t i = 0; i < into.size(); ++i) into[i] = i < v.size() ? v[i] : 0;
}
}  // namespace

Draw_Blueprint_10X::Draw_Blueprint_10X() {
    on(msg::GETDATA_FIRST_ON, &Draw_Blueprint_10X::GETDATA_FIRST_ON);
    on(msg::GETDATA_BP_INDEX, &Draw_Blueprint_10X::GETDATA_BP_INDEX);
    on(msg::GETDATA_GREAT_ON, &Draw_Blueprint_10X::GETDATA_GREAT_ON);
    on(msg::GETDATA_STAR, &Draw_Blueprint_10X::GETDATA_STAR);
}

void Draw_Blueprint_10X::GETDATA_FIRST_ON(const std::vector<int>& v) { store(First_on, v); }
void Draw_Blueprint_10X::GETDATA_BP_INDEX(const std::vector<int>& v) { store(Bp_Index, v); }

void Draw_Blueprint_10X::GETDATA_GREAT_ON(const std::vector<int>& v) {
    // The flags and weapon ids must already be stored when this message comes, because the cards
    // are filled here from all three arrays.
    store(Great_On, v);
    auto grades = forward(*this, WEAPONOB, Bp_Index.size(), [&](std::size_t i, eng::Object& card) {
        card.send(msg::SetWeapon_Blueprint_Required, std::vector<int>{First_on[i], Bp_Index[i]});
        // The success mark is sent inside the same guarded fill, so a card whose blueprint message
        // throws does not get it.
        if (Great_On[i] == 1) card.send(msg::Great_On_Required);
    });
    start_reveal(object(), objects_of(WEAPONOB), std::move(grades));
}

void Draw_Blueprint_10X::GETDATA_STAR(const std::vector<int>& v) {
    // The papers-only result needs just this one message; the other three arrays are not read.
    store(Get_Star, v);
    auto grades = forward(*this, WEAPONOB, Get_Star.size(), [&](std::size_t i, eng::Object& card) {
        card.send(msg::Set_W_Paper_by_star_Required, Get_Star[i]);
        // Papers of grade 3 and up carry the success mark.
        if (Get_Star[i] > 2) card.send(msg::Great_On_Required);
    });
    start_reveal(object(), objects_of(WEAPONOB), std::move(grades));
}

}  // namespace sheets
