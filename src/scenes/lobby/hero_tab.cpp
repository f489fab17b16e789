/*
 * Fills the lobby's hero panel with rows and cards, and hands the labels and buttons that change
 * later to the row components beside them. build_hero_tab is the entry: it finds the lobby's
 * GameScript_UI, stores that object in screen_ref, then builds the ability pages, the skill pages,
 * the detail sheet and the stat card. The price buttons take screen_ref as their target, so it has
 * to be set before the first row is built. The sheet comes before the card, because the card looks
 * up the sheet's popup while it is being built. Numbers that depend on the player's progress start
 * as empty text.
 */
#include "scenes/lobby/hero_tab.hpp"

#include <cstddef>
#include <string>
#include <vector>

#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/text/text_ids.hpp"
#include "engine/input.hpp"
#include "engine/world.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/upgrades/upgrades.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "lobby/widgets/button_messages.hpp"
#include "progression/rows/hero_rows.hpp"
#include "progression/stats/stat_panels.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/lobby/craft_tab.hpp"
#include "scenes/lobby/lobby_scene.hpp"
#include "scenes/lobby/tab_parts.hpp"
#include "ui/canvas.hpp"
#include "ui/layout.hpp"

namespace scenes::lobby {
namespace {

using eng::Vec2;
using ui::AnchorX;
using ui::AnchorY;
using UI = GameScript_UI;
using Up = GameScript_UI_Upgrade;

// The card and the ability lists share the height 376 and are anchored to opposite bottom corners,
// the card left and the lists right. Together they take 372 + 800 = 1172 px of width, so widening
// one has to leave room for the other.
constexpr Vec2 kStatCard{372, 376};
constexpr Vec2 kList{800, 376};
constexpr Vec2 kAbilityRow{776, 92};
constexpr Vec2 kPriceButton{176, 60};
constexpr Vec2 kDetail{1220, 660};
// The scores at which the honor tiers begin. info_column copies them into Need_Honor and draws one
// ring, star and label for each entry, so another entry here also narrows the cells.
constexpr std::array<double, 4> kHonorTiers{0, 10'000, 100'000, 1'000'000};

using parts::info;
using parts::left_text;
using parts::node;
using parts::words;

// The screen's object, where the handlers answer; the lobby builds it before the panels.
eng::Ref<eng::Object> screen_ref;
// Empty until build_hero_tab has run. A price button copies this ref as its target when it is
// made, so setting screen_ref later would not reach buttons that already exist.
eng::Ref<eng::Object> screen_object() { return screen_ref; }

// A priced action: a kit price button whose click goes through a button-message widget, so the
// row hands it its number at every redraw.
eng::Object& max_plate(eng::Object& parent, Vec2 size = kPriceButton) {
    return parts::max_plate(parent, size);
}

// Passes the handler on by its name, with the screen's object as the target. The message has to be
// one that a component on that object answers, which is why build_hero_tab makes sure
// GameScript_UI_Upgrade is there.
ui::Button& action(eng::Object& parent, const std::string& sprite, const eng::Message<int>& handler,
                   Vec2 size = kPriceButton) {
    return parts::price_action(parent, sprite, std::string(handler.name), screen_object(), size);
}

// The lock icon sits at the left and the caption takes the rest. For a 220 px plate the icon's
// centre is at -84, so it covers -98 to -70, and the 164 px caption centred on 16 covers -66 to
// 98. A longer caption shrinks instead of running into the icon.
eng::Object& locked_plate(eng::Object& parent, const std::string& caption, Vec2 size = kPriceButton) {
    eng::Object& o = node(parent, "Locked", size);
    kit::panel(o, size, kit::PanelKind::Header);
    kit::icon(o, "ui_lock", {28, 28}).object().set_local_position({-size.x / 2 + 26, 0});
    ui::Label& l = kit::text(o, caption, kit::look::kSmall, kit::look::soft, {size.x - 56, size.y - 12});
    l.shrink_to_fit = true;
    l.object().set_local_position({16, 0});
    return o;
}

// The sprite of the currency an ability is paid in.
std::string currency_sprite(int ability) {
    // Codes 100 to 109 are materials 0 to 9, so code 103 gives "m_3", while 35 and 39 are used as
    // the sprite number unchanged. Any other code falls through to gold. DataBaseScript::instance
    // must exist by the time the rows are built.
    const int code = DataBaseScript::instance->Get_Type_Ability_Need_Index(ability);
    if (code == rows::kSkillPoints) return "star_full";
    if (code == rows::kGems) return "gem_icon_1";
    if (code >= 100 && code <= 109) return "m_" + std::to_string(code - 100);
    if (code == 35 || code == 39) return "m_" + std::to_string(code);
    return "gold_icon_1";
}

// Tests the same codes in the same order as currency_sprite. A currency added to one has to be
// added to the other, or a button would show one currency and send the message of another.
const eng::Message<int>& ability_handler(int ability) {
    const int code = DataBaseScript::instance->Get_Type_Ability_Need_Index(ability);
    if (code == rows::kSkillPoints) return Up::toupgrade_ability_LV_msg;
    if (code == rows::kGems) return Up::toupgrade_ability_Gem_msg;
    if (code >= 100 && code <= 109) return Up::toupgrade_ability_Material_msg;
    if (code == 35) return Up::toupgrade_ability_Sliver_msg;
    if (code == 39) return Up::toupgrade_ability_Pupple_msg;
    return Up::toupgrade_ability_Gold_msg;
}

// Builds one ability's row and gives its Btn_1_Ability the number and the widgets to fill. The
// price icon and the message are fixed here from the ability's currency code; level, value and
// price stay blank at this point.
void ability_row(eng::Object& list, int ability) {
    eng::Object& o = node(list, "Ability_" + std::to_string(ability), kAbilityRow);
    kit::panel(o, kAbilityRow, kit::PanelKind::Inner);
    auto& row = o.add<Btn_1_Ability>();
    row.Numb = ability;
    const float x0 = -kAbilityRow.x / 2 + 20;
    ui::Label& name = left_text(o, info(text::info::ability_name(ability)), kit::look::kBody,
                                kit::look::title, {300, 30}, {x0 + 150, 20});
    row.Label_Name = name;
    // The line runs on under the level and value, up to the price button.
    left_text(o, info(text::info::ability_info(ability)), kit::look::kSmall, kit::look::soft, {550, 26},
              {x0 + 275, -20});
    row.Label_Lv = left_text(o, "", kit::look::kBody, kit::look::gold, {80, 30}, {x0 + 350, 20});
    // The change ("+200% -> +300%") ends 14 px short of the price button.
    constexpr Vec2 kValue{164, 28};
    // Counts back from the row's right edge: 388 - 14 margin - 176 button - 14 gap = 184. The 164
    // px value box is therefore centred on 102. A wider price button moves the value left by
    // itself, but the level label at x0 + 350 stays where it is.
    const float value_right = kAbilityRow.x / 2 - 14 - kPriceButton.x - 14;
    row.Label_Value =
        left_text(o, "", kit::look::kSmall, kit::look::text, kValue, {value_right - kValue.x / 2, 20});
    ui::Button& up = action(o, currency_sprite(ability), ability_handler(ability));
    ui::anchor(up.object(), AnchorX::Right, AnchorY::Middle, {-14, 0});
    row.Btn_Upgrade = up.object();
    row.Sprite_Upgrade = up.object().get<ui::Image>();
    // The price number is a label inside the kit button, reached through its PriceTag. The row
    // writes to that label, so the button has to be a price button and not a plain one.
    row.Label_UpgradePrice = up.object().need<kit::PriceTag>().amount;
    // The plate takes the same anchor and size as the upgrade button, so the two cover each other
    // and must not show together. The row component gets a ref to both.
    eng::Object& max = max_plate(o);
    ui::anchor(max, AnchorX::Right, AnchorY::Middle, {-14, 0});
    row.Btn_Max = max;
}

// One page for each currency, so a page's price buttons all show the same icon: skill points,
// gems, gold, the extra hits' materials, silver and alien cores. 33..39 and 48.. are empty slots.
struct AbilityPage {
    int title;
    std::vector<int> abilities;
};

// Both ends are included: span(0, 3) gives 0, 1, 2, 3. A last below first gives an empty list.
std::vector<int> span(int first, int last) {
    std::vector<int> out;
    for (int a = first; a <= last; ++a) out.push_back(a);
    return out;
}

// Built once, on the first call, and shared by the page builder and the tab titles, so tab k and
// page k come from the same entry. Titles are kept as text ids and looked up when the titles are
// asked for.
const std::vector<AbilityPage>& ability_pages() {
    static const std::vector<AbilityPage> pages{
        {text::ui::kAbilityPageBasic, span(0, 3)},
        {text::ui::kAbilityPagePower, {4, 5, 6, 8}},
        {text::ui::kGold, {7, 9}},
        {text::ui::kAbilityPageExtraHit, span(10, 19)},
        {text::ui::kAbilityPageLab, span(20, 32)},
        {text::ui::kAbilityPageAlienTech, span(40, 47)},
    };
    return pages;
}

void build_ability_pages(UI& s) {
    const auto& pages = ability_pages();
    // Stops at the shorter of the two lists: entries without a page made by the lobby are not
    // built, and extra pages stay without a list.
    for (std::size_t k = 0; k < pages.size() && k < s.UI_1_1_IN.size(); ++k) {
        eng::Object& page = *s.UI_1_1_IN[k];
        ui::ScrollList& list = kit::scroll_list(page, kList);
        ui::anchor(list.object(), AnchorX::Right, AnchorY::Bottom, {0, 0});
        for (int a : pages[k].abilities) ability_row(list.content(), a);
    }
}

}  // namespace

// Looks the ids up on each call, so the titles come in the language the text table holds at that
// moment.
std::vector<std::string> ability_page_titles() {
    std::vector<std::string> out;
    for (const AbilityPage& p : ability_pages()) out.push_back(words(p.title));
    return out;
}

namespace {

// ---- skills ----

constexpr Vec2 kSkillRow{1120, 92};

// The top row of a skill page. Learn button, learned plate and locked plate have the same size and
// anchor, so no more than one of them may show at a time; Btn_Skill_Learn receives all three.
void learn_row(eng::Object& page, int skill) {
    eng::Object& o = node(page, "Learn", kSkillRow);
    kit::panel(o, kSkillRow, kit::PanelKind::Inner);
    auto& row = o.add<Btn_Skill_Learn>();
    row.Numb = skill;
    const float x0 = -kSkillRow.x / 2 + 20;
    kit::icon(o, "skill_" + std::to_string(skill), {64, 64}).object().set_local_position({x0 + 32, 0});
    left_text(o, info(text::info::kSkillNameFirst + skill), kit::look::kTitle, kit::look::title, {260, 36},
              {x0 + 210, 16});
    left_text(o, words(text::ui::kShotsToCharge), kit::look::kSmall, kit::look::soft, {200, 26},
              {x0 + 180, -22});
    row.Label_Cost = left_text(o, "", kit::look::kSmall, kit::look::gold, {80, 26}, {x0 + 320, -22});
    // Skill 3 is the bomb, which has damage where the other skills have a duration. The number
    // still goes through Label_Duration, so just the caption differs.
    left_text(o, words(skill == 3 ? text::ui::kBombDamage : text::ui::kDuration), kit::look::kSmall,
              kit::look::soft, {180, 26}, {x0 + 470, -22});
    row.Label_Duration = left_text(o, "", kit::look::kSmall, kit::look::gold, {100, 26}, {x0 + 600, -22});
    ui::Button& learn = action(o, "gold_icon_1", Up::tolearn_skill_msg, {220, 60});
    ui::anchor(learn.object(), AnchorX::Right, AnchorY::Middle, {-14, 0});
    row.Btn_Learn = learn.object();
    row.Sprite_Upgrade = learn.object().get<ui::Image>();
    row.Label_BuyPrice = learn.object().need<kit::PriceTag>().amount;
    eng::Object& learned = max_plate(o, {220, 60});
    learned.need<ui::Widget>();
    // The plate is the one used for a maximum level, with its label rewritten. The label is found
    // by type among the children, so the plate must keep its caption as the first label found.
    learned.get_in_children<ui::Label>(true)->text = words(text::ui::kLearned);
    ui::anchor(learned, AnchorX::Right, AnchorY::Middle, {-14, 0});
    row.Btn_Learned = learned;
    eng::Object& locked = locked_plate(o, "", {220, 60});
    ui::anchor(locked, AnchorX::Right, AnchorY::Middle, {-14, 0});
    row.Btn_Locked = locked;
    // The locked plate starts without a caption, and its label becomes the row's Label_NeedLv, the
    // place for the level requirement. The sub-skill rows use a fixed "locked" text instead.
    row.Label_NeedLv = locked.get_in_children<ui::Label>(true);
    ui::anchor(o, AnchorX::Center, AnchorY::Top, {0, -70});
}

// One upgradable value of a skill. Numb holds the number that runs across all skills and
// Skill_Numb the skill it belongs to; the page is chosen by the caller, so both have to agree with
// it.
void sub_skill_row(eng::Object& page, int skill, int sub, float y) {
    eng::Object& o = node(page, "Sub_" + std::to_string(sub), kSkillRow);
    kit::panel(o, kSkillRow, kit::PanelKind::Inner);
    auto& row = o.add<Btn_2_Ability_skillup>();
    row.Numb = sub;
    row.Skill_Numb = skill;
    const float x0 = -kSkillRow.x / 2 + 20;
    // Sub-skills are numbered in pairs, two for each skill: skill 3 owns 6 and 7, which give k 0
    // and 1 and the icons "skill_3_1" and "skill_3_2". A sub outside its skill's pair would ask
    // for the wrong icon and name.
    const int k = sub - 2 * skill;  // 0 charge, 1 duration (the bomb: damage)
    kit::icon(o, "skill_" + std::to_string(skill) + "_" + std::to_string(k + 1), {56, 56})
        .object()
        .set_local_position({x0 + 28, 0});
    const std::string name = k == 0       ? info(text::info::kStatSkillCharge)
                             : skill == 3 ? words(text::ui::kBombDamage)
                                          : info(text::info::kStatSkillDuration);
    left_text(o, name, kit::look::kBody, kit::look::title, {260, 30}, {x0 + 200, 16});
    row.Label_Lv = left_text(o, "", kit::look::kBody, kit::look::gold, {100, 30}, {x0 + 200, -20});
    row.Label_Value = left_text(o, "", kit::look::kBody, kit::look::text, {260, 30}, {x0 + 520, 0});
    ui::Button& up = action(o, "gold_icon_1", Up::toupgrade_skill_msg, {220, 60});
    ui::anchor(up.object(), AnchorX::Right, AnchorY::Middle, {-14, 0});
    row.Btn_Upgrade = up.object();
    row.Sprite_Upgrade = up.object().get<ui::Image>();
    row.Label_UpgradePrice = up.object().need<kit::PriceTag>().amount;
    eng::Object& max = max_plate(o, {220, 60});
    ui::anchor(max, AnchorX::Right, AnchorY::Middle, {-14, 0});
    row.Btn_Max = max;
    eng::Object& locked = locked_plate(o, words(text::ui::kLocked), {220, 60});
    ui::anchor(locked, AnchorX::Right, AnchorY::Middle, {-14, 0});
    row.Btn_Locked = locked;
    ui::anchor(o, AnchorX::Center, AnchorY::Top, {0, y});
}

void build_skill_pages(UI& s) {
    // The offsets -174 and -278 continue from the learn row's -70 in steps of 104, the 92 px row
    // height plus a 12 px gap. A change to kSkillRow's height needs new offsets in all three
    // places.
    for (int skill = 0; skill < 4 && std::size_t(skill) < s.UI_1_2_IN.size(); ++skill) {
        eng::Object& page = *s.UI_1_2_IN[std::size_t(skill)];
        learn_row(page, skill);
        sub_skill_row(page, skill, 2 * skill, -174);
        sub_skill_row(page, skill, 2 * skill + 1, -278);
    }
}

// ---- the stat card, the detail sheet and the vault ----

// The vault of gold above the cap, with its withdraw button.
class Vault_Row : public rows::PeriodicRow {
  public:
    eng::Ref<ui::Label> Label_Vault;
    eng::Ref<ui::Image> Sprite_Withdraw;
    eng::Ref<ui::Button> Btn_Withdraw;
    // Redraws the vault amount and the withdraw button's look from the wallet. It has to cope with
    // a wallet that does not exist yet: the amount then reads as zero.
    void SetUI() override {
        const GameScript_QVN* w = GameScript_QVN::instance.get();
        // The wallet wakes after the panels are built: the button finds it at the first redraw.
        if (ui::Button* b = Btn_Withdraw.get(); b && w && !b->target) b->target = w->object().ref();
        const double vault = w ? w->Now_Gold_Added() : 0;
        rows::write(Label_Vault, rows::price_text((long long)vault));
        // Gold can move only while the vault holds some and the wallet is below its cap. The order
        // of the test matters: without a wallet the vault is 0, so the right side, which
        // dereferences w, is not evaluated.
        rows::dim(Sprite_Withdraw, vault > 0 && w->Now_Gold() < GameScript_QVN::kGoldCap, rows::kDimStrong);
    }
};

constexpr eng::Message<int> Open_Hero_Sheet{"Open_Hero_Sheet"};

// Opens the detailed stat sheet from the stat card. Like every popup it holds the lobby while it
// stands, so the back key closes the sheet and not the tab beneath it.
class Sheet_Opener : public eng::Component {
  public:
    eng::Ref<kit::Popup> sheet;
    Sheet_Opener() {
        // A second click while the sheet stands open does nothing. on_close is set before open, so
        // every way of closing that runs it gives the lobby back; without it UI_ACTIVE would stay
        // false. Both sides look the screen up afresh, because it may be gone by the time the
        // sheet closes.
        on(Open_Hero_Sheet, [this](int) {
            kit::Popup* p = sheet.get();
            if (!p || p->is_open()) return;
            UI* screen = UI::instance.get();
            if (screen) screen->UI_ACTIVE = false;
            p->on_close = [] {
                if (UI* s = UI::instance.get()) s->UI_ACTIVE = true;
            };
            p->open();
        });
    }
    // Closing goes through the popup's own close, so that on_close can run and switch the lobby on
    // again. The key is read only while the sheet is open.
    void update() override {
        kit::Popup* p = sheet.get();
        if (p && p->is_open() && world().service<eng::Input>().key_pressed(eng::Key::Back)) p->close();
    }
};

// Makes a row with the name on the left and an empty value on the right, and returns the value's
// label for a component to fill. Both texts shrink to stay in the row.
ui::Label& stat_line(eng::Object& parent, const std::string& name, Vec2 at, float width, float height = 40) {
    kit::ListRow r = kit::list_row(parent, name, "", {width, height});
    r.back.object().set_local_position(at);
    r.left.font_size = kit::look::kSmall;
    r.left.shrink_to_fit = true;
    r.right.font_size = kit::look::kSmall;
    r.right.shrink_to_fit = true;
    return r.right;
}

// Puts Status_Player and Vault_Row on one card object. The host must already hold the popup, as
// its ref is taken here for the details button.
void build_stat_card(eng::Object& abilities, eng::Object& detail_popup_host) {
    eng::Object& card = node(abilities, "StatCard", kStatCard);
    ui::anchor(card, AnchorX::Left, AnchorY::Bottom, {0, 0});
    kit::panel(card, kStatCard, kit::PanelKind::Inner);
    ui::Label& title =
        kit::text(card, words(text::ui::kHeroStats), kit::look::kBody, kit::look::title, {340, 30});
    title.object().set_local_position({0, kStatCard.y / 2 - 24});
    auto& panel = card.add<Status_Player>();
    const float w = kStatCard.x - 24;
    // Each following line lowers y by one step inside its own call, so the order of the calls is
    // the order on the card: 126, 86, 46, 6, -34 and the vault at -74. With 36 px lines the last
    // ends at -92, above the button strip, whose top is at -118.
    float y = kStatCard.y / 2 - 62;
    const float step = 40;
    panel.Label_Lv = stat_line(card, words(text::ui::kStatLevel), {0, y}, w, 36);
    panel.Label_Damage = stat_line(card, info(text::info::kStatDamage), {0, y -= step}, w, 36);
    panel.Label_Hd_Persent = stat_line(card, info(text::info::kStatCriticalChance), {0, y -= step}, w, 36);
    panel.Label_Hd_Damage = stat_line(card, info(text::info::kStatCriticalDamage), {0, y -= step}, w, 36);
    panel.Label_Db_Persent = stat_line(card, info(text::info::kStatDoubleShot), {0, y -= step}, w, 36);
    auto& vault = card.add<Vault_Row>();
    vault.Label_Vault = stat_line(card, words(text::ui::kVault), {0, y -= step}, w, 36);

    eng::Object& buttons = node(card, "Buttons", {w, 60});
    buttons.set_local_position({0, -kStatCard.y / 2 + 40});
    ui::Button& details =
        kit::button(buttons, words(text::ui::kPlayerInfo), kit::Style::Blue, Open_Hero_Sheet, 0, {170, 56});
    details.object().set_local_position({-w / 2 + 85, 0});
    // The opener sits on the button's own object, which is given no other target, so the click
    // message is answered there.
    details.object().add<Sheet_Opener>().sheet = detail_popup_host.get_in_children<kit::Popup>(true);
    ui::Button& withdraw =
        kit::button(buttons, words(text::ui::kWithdraw), kit::Style::Orange, "withdraw_gold", 0, {170, 56});
    withdraw.object().set_local_position({w / 2 - 85, 0});
    vault.Sprite_Withdraw = withdraw.object().get<ui::Image>();
    vault.Btn_Withdraw = withdraw;
}

constexpr float kStep = 36;

// Pairs a caption with a pointer to the member of Stat_Labels that shall receive the value's
// label. That lets stat_column fill different fields of the panel from a plain list.
struct Line {
    std::string name;
    eng::Ref<ui::Label> Stat_Labels::*label;
};

void stat_column(eng::Object& body, Status_Player& panel, const std::vector<Line>& lines, float x, float top,
                 float w) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        panel.*lines[i].label = stat_line(body, lines[i].name, {x, top - float(i) * kStep}, w, kStep - 4);
}

// The player's own column: name, score, kills, spending, the honor tiers and the research results.
void info_column(eng::Object& body, float x, float top, float w) {
    // Status_Player_infor keeps its tiers in parallel vectors: entry i of Need_Honor,
    // OB_FLAME_ROUND, Alpha_Honor and Label_Honor is the same tier. They have to grow together,
    // one push for each in a pass of the loop.
    auto& infor = body.add<Status_Player_infor>();
    float y = top;
    const float h = kStep - 4;
    infor.Label_Name = stat_line(body, words(text::ui::kPlayerInfo), {x, y}, w, h);
    infor.Label_HVIRUS = stat_line(body, words(text::ui::kHonorScore), {x, y -= kStep}, w, h);
    infor.Label_Killed_Monster = stat_line(body, words(text::ui::kZombiesDefeated), {x, y -= kStep}, w, h);
    infor.Label_USED_GOLD = stat_line(body, words(text::ui::kGoldSpent), {x, y -= kStep}, w, h);
    infor.Label_USED_GEM = stat_line(body, words(text::ui::kGemsSpent), {x, y -= kStep}, w, h);
    ui::Label& head = kit::text(body, words(text::ui::kHonor), kit::look::kBody, kit::look::title, {w, 28});
    head.object().set_local_position({x, y -= 44});
    infor.Need_Honor.assign(kHonorTiers.begin(), kHonorTiers.end());
    eng::Object& tiers = node(body, "Honor", {w, 80});
    tiers.set_local_position({x, y -= 62});
    // Four tiers in a 370 px column give cells of 92.5 px, centred on -138.75, -46.25, 46.25 and
    // 138.75.
    const float cell = w / float(kHonorTiers.size());
    for (std::size_t i = 0; i < kHonorTiers.size(); ++i) {
        const float cx = -w / 2 + cell / 2 + float(i) * cell;
        eng::Object& ring = node(tiers, "Ring", {56, 56});
        ring.set_local_position({cx, 12});
        ring.add<ui::Image>("ui_cell_selected").size = {56, 56};
        infor.OB_FLAME_ROUND.push_back(ring.ref());
        ui::Image& icon = kit::icon(tiers, "star_full", {40, 40});
        icon.object().set_local_position({cx, 12});
        infor.Alpha_Honor.push_back(icon);
        ui::Label& need = kit::text(tiers, "", kit::look::kSmall, kit::look::soft, {cell - 6, 24});
        need.shrink_to_fit = true;
        need.object().set_local_position({cx, -30});
        infor.Label_Honor.push_back(need);
    }
}

// Twelve research results in a band under the stat columns.
void research_band(eng::Object& body, float left, float width, float y) {
    ui::Label& head =
        kit::text(body, words(text::ui::kResearch), kit::look::kBody, kit::look::title, {width, 28});
    head.object().set_local_position({left + width / 2, y});
    auto& research = body.add<ReserchResult_Script>();
    const int columns = 3;
    const float gap = 8, cell = (width - gap * float(columns - 1)) / float(columns);
    // Fills row by row, three to a row: i = 5 lands in column 2 of row 1. The names are those of
    // abilities 20 to 31, so Label_Data[i] belongs to ability 20 + i and the push order must stay
    // the same.
    for (int i = 0; i < 12; ++i) {
        const float cx = left + cell / 2 + float(i % columns) * (cell + gap);
        const float cy = y - 34 - float(i / columns) * 32;
        research.Label_Data.push_back(
            stat_line(body, info(text::info::ability_name(20 + i)), {cx, cy}, cell, 28));
    }
}

// Uses the same Status_Player as the small card, with Bool_Detail set and twenty labels instead of
// five. One panel is shared by the first two columns; the third has its own component.
void build_detail_sheet(eng::Object& host) {
    kit::Popup& pop = kit::popup(host, words(text::ui::kHeroStats), kDetail);
    eng::Object& body = pop.body();
    auto& panel = body.add<Status_Player>();
    panel.Bool_Detail = true;
    const float w = 370, top = body.need<ui::Widget>().size.y / 2 - 24;
    stat_column(body, panel,
                {
                    {words(text::ui::kStatLevel), &Stat_Labels::Label_Lv},
                    {info(text::info::kStatDamage), &Stat_Labels::Label_Damage},
                    {info(text::info::kStatCriticalChance), &Stat_Labels::Label_Hd_Persent},
                    {info(text::info::kStatCriticalDamage), &Stat_Labels::Label_Hd_Damage},
                    {info(text::info::kStatDoubleShot), &Stat_Labels::Label_Db_Persent},
                    {words(text::ui::kStatAmmo), &Stat_Labels::Label_Ammo},
                    {info(text::info::kStatFireRate), &Stat_Labels::Label_Fire_rate},
                    {words(text::ui::kReloadTime), &Stat_Labels::Label_Reload_Time},
                    {info(text::info::kStatPierce), &Stat_Labels::Label_Pass},
                    {words(text::ui::kStatWallHp), &Stat_Labels::Label_Fense},
                },
                -(w + 16), top, w);
    stat_column(body, panel,
                {
                    {info(text::info::kStatItemDrop), &Stat_Labels::Label_Item_Drop},
                    {info(text::info::kStatGoldGain), &Stat_Labels::Label_Get_Gold},
                    {info(text::info::kStatExpGain), &Stat_Labels::Label_Get_Exp},
                    {info(text::info::kStatChestDrop), &Stat_Labels::Label_Chest},
                    {info(text::info::kStatUpgradeChance), &Stat_Labels::Label_Enchance},
                    {words(text::ui::kStatEnemySlow), &Stat_Labels::Label_e_movespeed_down},
                    {words(text::ui::kStatFriendDamage), &Stat_Labels::Label_F_Damage},
                    {words(text::ui::kStatFriendBullets), &Stat_Labels::Label_F_Bullet},
                    {words(text::ui::kStatRobotDamage), &Stat_Labels::Label_R_Damage},
                    {words(text::ui::kStatRobotFireRate), &Stat_Labels::Label_R_Firerate},
                },
                0, top, w);
    info_column(body, w + 16, top, w);
    // The columns are centred on -386, 0 and 386, so the band starts at -571 and is 3 * 370 + 32 =
    // 1142 px wide, flush with their outer edges. It starts below ten lines of 36 px plus 8; an
    // eleventh line in a column would run into it.
    research_band(body, -(w + 16) - w / 2, 3 * w + 32, top - 10 * kStep - 8);
}

}  // namespace

void build_hero_tab(eng::Object& body) {
    // Climbs to the object named "Root", or to the topmost one if none has that name.
    // GameScript_UI is then looked up by name from there and must exist already.
    eng::Object* root = &body;
    while (root->parent() && root->name() != "Root") root = root->parent();
    UI& s = root->need("GameScript_UI").need<UI>();
    screen_ref = s.object().ref();
    // The handlers answer on the screen's object, where every row's buttons send.
    if (!s.object().get<Up>()) s.object().add<Up>();
    build_ability_pages(s);
    build_skill_pages(s);
    // Without main pages there is no place for the card, so neither it nor the sheet is built. The
    // ability and skill pages above come from their own lists and are done by then.
    if (s.UI_1_IN.empty()) return;
    // The sheet stands over the whole screen, above the panels and the bars.
    eng::Object& sheet_host = node(*root, "HeroSheet", ui::kCanvasSize);
    sheet_host.need<ui::Widget>().pivot = {0, 0};
    sheet_host.need<ui::Widget>().depth = 100;
    build_detail_sheet(sheet_host);
    build_stat_card(*s.UI_1_IN[0], sheet_host);
    // Accessories, jewels and soulstones on the third page.
    if (s.UI_1_IN.size() > 2) accessory_page(*s.UI_1_IN[2]);
}

// Just stores the builder; no widget is made until the lobby calls the hook with the panel's body.
void register_hero_tab() { tab_hooks().hero = build_hero_tab; }

}  // namespace scenes::lobby
