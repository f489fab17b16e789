/*
 * Builds the quest panel: a list of battle quests, a list of growth quests and a list of level
 * rewards. build_quest_tab finds the main screen, creates a Quest_Script controller beside it, and
 * fills the screen's three quest pages with rows. Each row carries its own component, which gets
 * its quest or level data and references to the labels, bars and images it is to update. Claim
 * buttons report to the controller, which also receives the lists and the notification dots.
 * QuestTabDot adds the last dot later, when the tab buttons exist.
 */
#include "scenes/lobby/quest_tab.hpp"

#include <array>
#include <stdexcept>
#include <string>

#include "core/messages.hpp"
#include "core/text/text_ids.hpp"
#include "engine/world.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/widgets/button_messages.hpp"
#include "progression/quests/quest_script.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/lobby/lobby_scene.hpp"
#include "scenes/lobby/tab_parts.hpp"
#include "ui/layout.hpp"

namespace scenes::lobby {
namespace {

using eng::Vec2;
using ui::AnchorX;
using ui::AnchorY;
using UI = GameScript_UI;
using parts::left_text;
using parts::node;
using parts::words;

constexpr Vec2 kList{1192, 440};
constexpr Vec2 kRow{1160, 100};
constexpr Vec2 kIcon{84, 84};
constexpr Vec2 kBar{440, 30};
constexpr Vec2 kButton{176, 60};
// As wide as both claim buttons and the gap between them, 2 * 176 + 12 = 364, because the finished
// mark takes their place.
constexpr Vec2 kDone{2 * kButton.x + 12, 60};
constexpr float kButtonX = -14;
// The icon cell ends at 54 + 42 = 96, which leaves 16 before the text.
constexpr float kTextX = 112;  // from the row's left edge: where names and bars begin
constexpr Vec2 kRewardName{300, 34};
// The centre of the name, measured from the row's centre: -580 + 112 + 440 + 40 + 150 = 162. The
// name thus runs from 12 to 312, between the bar's end at -28 and the level plate's start at 390.
constexpr float kRewardNameX = -kRow.x / 2 + kTextX + kBar.x + 40 + kRewardName.x / 2;

// What each quest's row shows at its left, by quest number.
constexpr std::array<const char*, quests::kQuests> kQuestIcons{
    "ticket_hunting", "ticket_raid", "ticket_defense", "ui_skull", "tab_craft", "m_25",
    "tab_skin",       "z1",          "tab_weapon",     "tab_base", "buff_5"};

eng::Object& at_right(eng::Object& o, float x) {
    ui::anchor(o, AnchorX::Right, AnchorY::Middle, {x, 0});
    return o;
}

// A claim button: the row hands it its quest number by "GetNumb_".
ui::Button& claim_button(eng::Object& row, const eng::Message<int>& handler, const std::string& caption,
                         kit::Style style, eng::Object& controller) {
    ui::Button& b = kit::button(row, caption, style, "", 0, kButton);
    // The click goes through BtnMsg: it names the controller's handler and aims at the controller,
    // while the quest number comes from the row.
    auto& m = b.object().add<BtnMsg>();
    m.functionName = std::string(handler.name);
    m.target = controller.ref();
    return b;
}

// Shared by quest and reward rows, so that they keep one size and the offsets worked out from kRow
// hold for both.
eng::Object& row_back(eng::Object& list, const std::string& name) {
    eng::Object& o = node(list, name, kRow);
    kit::panel(o, kRow, kit::PanelKind::Inner);
    return o;
}

// The figure against the goal: a bar with its words on it.
void progress(eng::Object& o, eng::Ref<ui::Bar>& bar, eng::Ref<ui::Label>& value) {
    eng::Object& holder = node(o, "Progress", kBar);
    // Positions count from the row's centre: -580 + 112 + 220 = -248, which puts the bar's left
    // edge at kTextX.
    holder.set_local_position({-kRow.x / 2 + kTextX + kBar.x / 2, -20});
    bar = kit::bar(holder, kBar, kit::BarColor::Yellow);
    value = kit::text(holder, "", kit::look::kSmall, kit::look::text, {kBar.x - 16, kBar.y - 4});
    value->shrink_to_fit = true;
}

// q is the number across both lists, not the position within one; it picks the icon and is what
// the claim buttons hand on.
void quest_row(eng::Object& list, int q, eng::Object& controller) {
    eng::Object& o = row_back(list, "Quest_" + std::to_string(q));
    auto& row = o.add<Btn_Quest>();
    row.Numb = q;
    const float x0 = -kRow.x / 2;
    kit::icon(o, "ui_cell", kIcon).object().set_local_position({x0 + 54, 0});
    // kQuestIcons needs an entry for each quest: the compiler accepts too few and fills the rest
    // with null pointers, which would end up here as a sprite name.
    ui::Image& icon = kit::icon(o, kQuestIcons[std::size_t(q)], {64, 64});
    icon.preserve_aspect = true;
    icon.object().set_local_position({x0 + 54, 0});
    // The label is 80 wider than the bar, and its centre moves by half of that, so both start at
    // the same left edge.
    row.Label_Name = left_text(o, "", kit::look::kBody, kit::look::title, {kBar.x + 80, 30},
                               {x0 + kTextX + (kBar.x + 80) / 2, 22});
    progress(o, row.Bar_Value, row.Label_Value);

    // The reward, then the two ways to claim it.
    eng::Object& reward = node(o, "Reward", {120, 44});
    row.Obj_Reward = reward;
    reward.set_local_position({x0 + kTextX + kBar.x + 80, -2});
    kit::icon(reward, "gem_icon_1", {36, 36}).object().set_local_position({-30, 0});
    row.Label_GetGem = left_text(reward, "", kit::look::kBody, kit::look::gold, {70, 34}, {25, 0});

    ui::Button& claim =
        claim_button(o, msg::QuestEnd, words(text::ui::kClaim), kit::Style::Green, controller);
    at_right(claim.object(), kButtonX);
    row.Btn_Reward = claim.object();
    row.Sprite_Btn_Reward = claim.object().get<ui::Image>();
    ui::Button& video =
        claim_button(o, msg::QuestEnd_Video, words(text::ui::kVideoX2), kit::Style::Blue, controller);
    // One button and a gap of 12 to the left of the claim button: -14 - 176 - 12 = -202.
    at_right(video.object(), kButtonX - kButton.x - 12);
    row.Btn_Video = video.object();
    row.Sprite_Btn_Video = video.object().get<ui::Image>();

    eng::Object& done = node(o, "AllClear", kDone);
    kit::panel(done, kDone, kit::PanelKind::Header);
    kit::text(done, words(text::ui::kAllClear), kit::look::kTitle, kit::look::good,
              {kDone.x - 20, kDone.y - 8})
        .shrink_to_fit = true;
    // Lies over both claim buttons, from the same right edge, so the row should show either them
    // or this mark.
    at_right(done, kButtonX);
    row.Btn_AllClear = done;
}

// A level-reward row's left: the reward on frames of its grade's colour.
void reward_picture(eng::Object& o, Btn_Quest_Lv_Base& row, eng::Ref<ui::Image>& picture) {
    const float x = -kRow.x / 2 + 54;
    // A white plate shows the colour it is tinted with: a border round the cell, and a line under
    // the reward's name.
    ui::Image& border = kit::icon(o, "ui_bar_fill_white", {kIcon.x + 8, kIcon.y + 8});
    // Sliced, so that the plate's corners keep their shape when it is stretched to the cell or
    // drawn as a thin line.
    border.type = ui::ImageType::Sliced;
    border.object().set_local_position({x, 0});
    // Comes after the border so that it covers its middle: 84 on 92 leaves a rim of 4 on each
    // side.
    kit::icon(o, "ui_cell", kIcon).object().set_local_position({x, 0});
    ui::Image& underline = kit::icon(o, "ui_bar_fill_white", {kRewardName.x, 6});
    underline.type = ui::ImageType::Sliced;
    underline.object().set_local_position({kRewardNameX, -22});
    // The row tints these two together, so both take the colour of the reward's grade.
    row.Sprite_Flame_Reward = {border, underline};
    picture = kit::icon(o, "m_question", {76, 76});
    picture->preserve_aspect = true;
    picture->object().set_local_position({x, 0});
}

// The right of a level-reward row: the level, locked until it is reached, marked once it is.
void level_plate(eng::Object& o, Btn_Quest_Lv_Base& row) {
    eng::Object& plate = node(o, "Level", kButton);
    kit::panel(plate, kButton, kit::PanelKind::Header);
    at_right(plate, kButtonX);
    row.Label_Lv = kit::text(plate, "", kit::look::kTitle, kit::look::gold, {kButton.x - 64, kButton.y - 8});
    row.Label_Lv->shrink_to_fit = true;
    row.Label_Lv->object().set_local_position({18, 0});
    eng::Object& lock = kit::icon(plate, "ui_lock", {32, 32}).object();
    lock.set_local_position({-kButton.x / 2 + 28, 0});
    // The lock and the mark below share one spot, 28 from the plate's left edge; the row gets both
    // objects so that it can show one at a time.
    row.Reward_Yet = lock;
    eng::Object& mark = kit::icon(plate, "tab_quest", {36, 36}).object();
    mark.set_local_position({-kButton.x / 2 + 28, 0});
    row.Reward_End = mark;
}

void level_text(eng::Object& o, Btn_Quest_Lv_Base& row) {
    const float x0 = -kRow.x / 2;
    row.Label_Name = left_text(o, "", kit::look::kBody, kit::look::title, {kBar.x + 80, 30},
                               {x0 + kTextX + (kBar.x + 80) / 2, 22});
    progress(o, row.Bar_Value, row.Label_Value);
    row.Label_Reward_Name =
        left_text(o, "", kit::look::kBody, kit::look::text, kRewardName, {kRewardNameX, 0});
}

// A level reward has no claim buttons and so needs no controller, unlike a quest row.
void weapon_reward_row(eng::Object& list, const quests::LevelRewardRow& r) {
    eng::Object& o = row_back(list, "LevelReward_" + std::to_string(r.level));
    auto& row = o.add<Btn_Quest_Lv>();
    row.Need_Lv = r.level;
    row.Reward_Weapon_Numb = r.weapon;
    reward_picture(o, row, row.Sprite_Get_Weapon);
    level_text(o, row);
    level_plate(o, row);
}

void material_reward_row(eng::Object& list, const quests::LevelRewardRow& r) {
    eng::Object& o = row_back(list, "LevelReward_" + std::to_string(r.level));
    auto& row = o.add<Btn_Quest_Lv_Mat>();
    row.Need_Lv = r.level;
    row.Reward_Material_Index = r.material;
    row.Reward_Material_Numb = r.count;
    reward_picture(o, row, row.Sprite_Get_Material);
    // Made after the picture so that the count lies over it, right-aligned near the cell's upper
    // right corner.
    row.Label_Mat_Number = kit::text(o, "", kit::look::kSmall, kit::look::text, {70, 24});
    row.Label_Mat_Number->align = ui::HAlign::Right;
    row.Label_Mat_Number->object().set_local_position({-kRow.x / 2 + 54 + 4, 26});
    level_text(o, row);
    level_plate(o, row);
}

// The caller adds rows to the list's content(), not to the page.
ui::ScrollList& list_on(eng::Object& page) {
    ui::ScrollList& list = kit::scroll_list(page, kList);
    ui::anchor(list.object(), AnchorX::Center, AnchorY::Bottom, {0, 0});
    return list;
}

// The tab buttons are built after the panels: the tab's dot is put on once the scene stands.
class QuestTabDot : public eng::Component {
  public:
    eng::Ref<eng::Object> root;
    void awake() override {
        // Looked up by path from the root; if the lobby has no such tab, the dot is simply left
        // out.
        eng::Object* dots = root ? root->find("Tabs/Tab_tab_quest/Dots") : nullptr;
        // Fetched in awake because Quest_Script joins this object after QuestTabDot does.
        Quest_Script* quests = object().get<Quest_Script>();
        if (dots && quests) quests->Red_Icon = kit::badge(*dots).object();
    }
};

// Climbs to the object named "Root", or to the topmost parent if none has that name, so the result
// is never null.
eng::Object* root_of(eng::Object& body) {
    eng::Object* root = &body;
    while (root->parent() && root->name() != "Root") root = root->parent();
    return root;
}

}  // namespace

void build_quest_tab(eng::Object& body) {
    eng::Object* root = root_of(body);
    eng::Object* screen_ob = root->find("GameScript_UI");
    UI* screen = screen_ob ? screen_ob->get<UI>() : nullptr;
    // Without the screen there are no pages to fill, so a wrong scene layout stops here with a
    // message.
    if (!screen) throw std::runtime_error("quest tab: no screen beside the panels");
    UI& s = *screen;
    // Checked before anything is created, so a screen with too few pages gets no controller and no
    // partly built lists.
    if (s.UI_8_IN.size() < 3) return;

    // The controller stands beside the screen, so that its dots follow the record while the panel is shut.
    eng::Object& controller = body.world().create("Quest_Script", screen_ob->parent());
    controller.add<QuestTabDot>().root = root->ref();
    auto& quests = controller.add<Quest_Script>();

    // Page 0 takes the quests below kBattleQuests, page 1 the remaining ones and page 2 the level
    // rewards.
    ui::ScrollList& battle = list_on(*s.UI_8_IN[0]);
    for (int q = 0; q < quests::kBattleQuests; ++q) quest_row(battle.content(), q, controller);
    ui::ScrollList& growth = list_on(*s.UI_8_IN[1]);
    for (int q = quests::kBattleQuests; q < quests::kQuests; ++q) quest_row(growth.content(), q, controller);
    ui::ScrollList& levels = list_on(*s.UI_8_IN[2]);
    // A row with a weapon number above 0 rewards that weapon; otherwise it is built as a material
    // with a count.
    for (const quests::LevelRewardRow& r : quests::level_reward_rows())
        r.weapon > 0 ? weapon_reward_row(levels.content(), r) : material_reward_row(levels.content(), r);
    // Same order as the pages, so that an index means the same list in both.
    quests.UI_QUEST_ACTIVE_DEACTIVE = {battle.content(), growth.content(), levels.content()};

    // Only the first two tabs get a dot, as the level rewards have nothing to claim. Without a tab
    // row of at least two tabs the dots stay unset.
    if (kit::TabRow* row = body.parent()->get_in_children<kit::TabRow>(true); row && row->tabs.size() >= 2)
        for (std::size_t g = 0; g < 2; ++g)
            quests.Red_Icon_InInven[g] = kit::badge(row->tabs[g]->object()).object();
}

// Only stores the builder in the lobby's hooks; it has to be called before the lobby reads them.
void register_quest_tab() { tab_hooks().quest = build_quest_tab; }

}  // namespace scenes::lobby
