/*
 * Builds the battle scene: first the field with its maps, wall, shooters and registries, then the
 * HUD canvas above it. Most of the work is wiring, as each built object is stored in a field of
 * the mission, the battle script, the hero or the HUD, which switch and fill it during play. Small
 * components defined here add behaviour of their own, such as the hold on FIRE, the banner and the
 * result panel that fits its content. The build order matters, because later steps read references
 * that earlier ones set. add_battle_scene only registers the builder under the scene's name.
 */
#include "scenes/battle/battle_scene.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/hero/player_hero_lobby.hpp"
#include "battle/hunting/game_script_hunting.hpp"
#include "battle/mission/mission_manager.hpp"
#include "battle/ui/game_script_ui_hunting.hpp"
#include "core/messages.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/services.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/text/text_ids.hpp"
#include "enemies/items/item_manager.hpp"
#include "enemies/zombie/enemy_family.hpp"
#include "engine/animation.hpp"
#include "engine/audio.hpp"
#include "engine/camera.hpp"
#include "engine/physics.hpp"
#include "engine/renderer.hpp"
#include "engine/sprite.hpp"
#include "scenes/battle/items.hpp"
#include "scenes/battle/raid.hpp"
#include "scenes/battle/shooters.hpp"
#include "scenes/battle/shots.hpp"
#include "scenes/battle/zombies.hpp"
#include "scenes/figures/map_gallery.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/services/ads_screens.hpp"
#include "scenes/services/services_ui.hpp"
#include "ui/canvas.hpp"
#include "ui/layout.hpp"
#include "ui/tween.hpp"

namespace scenes {
namespace {

using eng::Vec2;
using ui::AnchorX;
using ui::AnchorY;
using Hud = GameScript_UI_Hunting;

// The field.
constexpr Vec2 kWallFoot{-5.2f, -3.9f};
constexpr Vec2 kWallBox{0.9f, 4.2f};  // tall enough for every lane
constexpr int kWallLayer = 12;
constexpr int kObstacleSets = 3;
constexpr float kGroundNear = -4.5f;

// The HUD.
constexpr Vec2 kTopPanel{330, 70};
constexpr Vec2 kHpBar{300, 26};
constexpr Vec2 kWaveBar{380, 22};
constexpr Vec2 kSquareButton{76, 64};
constexpr Vec2 kSkillButton{82, 82};
constexpr Vec2 kFireButton{196, 92};
constexpr Vec2 kAutoButton{112, 60};
// Cells for materials only. The weapon cell joins the same grid, so up to eleven cells can show,
// which is two rows of six.
constexpr int kResultCells = 10;
constexpr float kRewardWidth = 760, kRewardTop = 176;
// Six columns take 6 * 96 + 5 * 8 = 616 units, which fits the reward panel's width of 760.
constexpr float kLootCell = 96, kLootGap = 8;
constexpr int kLootColumns = 6;
constexpr float kButtonShift = 170;  // the result's two buttons, either side of the middle
constexpr float kBannerSeconds = 1.6f;
constexpr float kFirePulse = 0.07f;  // how much FIRE grows while it waits for its first press

std::string words(int id) { return DataTableManager::Instance().GetLanguageData(id); }

// Creates a child that carries a Widget from the start, because the builders below go on to anchor
// it or read its size. The default size of zero suits a pure holder.
eng::Object& node(eng::Object& parent, const char* name, Vec2 size = {0, 0}) {
    eng::Object& o = parent.world().create(name, &parent);
    o.add<ui::Widget>().size = size;
    return o;
}

// A full-canvas holder that dims what lies below and takes the pointer from it. The dimmer is a
// child of its own: a widget's alpha multiplies down the tree, and the holder's words and panels
// must stand at full strength over it.
eng::Object& screen(eng::Object& canvas, const char* name, float dim) {
    eng::Object& o = canvas.world().create(name, &canvas);
    o.add<ui::Widget>().size = ui::kCanvasSize;
    o.need<ui::Widget>().pivot = {0, 0};
    o.set_local_position({0, 0});
    eng::Object& shade = canvas.world().create("Dim", &o);
    auto& back = shade.add<ui::Image>("ui_dim");
    back.size = ui::kCanvasSize;
    back.pivot = {0, 0};
    back.color = kit::look::ink.with_alpha(dim);
    // A dim of 0 leaves the pointer to what lies below.
    back.takes_pointer = dim > 0;
    shade.set_local_position({0, 0});
    return o;
}

// Routes the HUD's hero buttons to the hero, whoever receives them first.
class HeroButtons : public eng::Component {
  public:
    static constexpr eng::Message<int> toskill_ult{"toskill_ult"};
    static constexpr eng::Message<> toclick_attack{"toclick_attack"};
    static constexpr eng::Message<> toreload{"toreload"};
    // The hero is looked up at each press, not when the HUD is built, so a press without a hero
    // does nothing. The skill message carries the number of the skill.
    HeroButtons() {
        on(toskill_ult, [](int n) {
            if (auto* h = Player_Hero_Lobby::instance.get()) h->toskill_ult(n);
        });
        on(toclick_attack, [] {
            if (auto* h = Player_Hero_Lobby::instance.get()) h->toclick_attack();
        });
        on(toreload, [] {
            if (auto* h = Player_Hero_Lobby::instance.get()) h->toreload();
        });
    }
};

// Holding FIRE keeps the hero shooting on its touch clock. Until the first press of a battle
// without auto fire the button breathes, so that a new player sees where the shots come from.
class FireHold : public eng::Component {
  public:
    void on_press(bool down) override {
        if (down && !pressed_) {
            // The first press ends the breathing for good. The scale goes back to 1 here because
            // update() no longer touches it from now on.
            pressed_ = true;
            object().set_local_scale({1, 1});
        }
        if (auto* h = Player_Hero_Lobby::instance.get())
            down ? h->toclick_attack_on() : h->toclick_attack_off();
    }
    // A button that is hidden while held may get no release, so the hold ends here as well;
    // otherwise the hero could go on firing behind a pause or result panel.
    void on_disable() override {
        if (auto* h = Player_Hero_Lobby::instance.get()) h->toclick_attack_off();
    }
    void update() override {
        if (pressed_) return;
        const bool hint = core::prefs().get_int("autooff") == 0;
        // The sine is mapped to 0..1, so the scale swings between 1 and 1.07, about once every
        // 1.26 seconds. Unscaled time keeps that pace whatever the game speed is.
        const float pulse =
            hint ? 1 + kFirePulse * float(0.5 + 0.5 * std::sin(world().time().unscaled_time * 5.0)) : 1;
        object().set_local_scale({pulse, pulse});
    }

  private:
    bool pressed_ = false;
};

// A word that pops up in the middle of the field and fades.
class Banner : public eng::Component {
  public:
    eng::Ref<ui::Label> label;
    // Shows the word again from the start: it grows from 0.4 to full size in 0.3 seconds, stands
    // until 1.6 seconds have passed, fades for 0.4 more and then switches its object off. The
    // label must be set before the first call.
    void show(const std::string& text, eng::Color color) {
        label->text = text;
        label->color = color;
        object().set_active(true);
        object().set_local_scale({0.4f, 0.4f});
        ui::tween_scale(object(), {1, 1}, 0.3f, {.ease = ui::Ease::OutBack});
        // The fade starts from full strength whatever alpha the given colour brought along.
        label->color.a = 1;
        ui::tween_alpha(object(), 0, 0.4f,
                        {.delay = kBannerSeconds, .done = [o = &object()] { o->set_active(false); }});
    }
};

// Stacks the result's reward rows from the top and sizes the panel to them: only the rows that
// hold something take room, and a battle that won nothing says so in one line.
class RewardFit : public eng::Component, public ui::Layout {
  public:
    eng::Ref<ui::Image> back;
    eng::Ref<eng::Object> title, heading, gold, mat0, cells, none, buttons;
    eng::Ref<eng::Object> offer, doubled, exit;  // the exit stands alone when nothing can be doubled

    // The panel opens in the middle of a frame, after the updates, and its cells are switched on
    // right after: what is shown is settled again when the walk places it, or the first frame
    // would show the empty-loot line over the loot.
    void update() override { settle(); }

    void arrange() override {
        settle();
        const int loot = this->loot();
        const bool empty = none->active_self();

        float y = -24;  // running top edge, from the panel's top
        // Places one row by its top edge and moves the edge down past the row and its gap. The
        // title, 40 high from an edge of -24, gets its centre at -44 and leaves the edge at -68.
        auto place = [&](eng::Object& o, float h, float x = 0, float gap = 10) {
            o.set_local_position({x, y - h / 2});
            y -= h + gap;
        };
        place(*title, 40, 0, 4);
        place(*heading, 30);
        if (empty) place(*none, 44, 0, 20);
        if (gold->active_self() || mat0->active_self()) {
            const bool both = gold->active_self() && mat0->active_self();
            // Gold and material 0 share one row of 56, so the material is placed by hand at half
            // that height before place() moves the edge on. If only one of them shows it stands in
            // the middle; if both do, they stand 150 to either side. Hidden gold is still placed,
            // because that call reserves the row for the material.
            mat0->set_local_position({both ? 150.f : 0.f, y - 28});
            place(*gold, 56, both ? -150 : 0, 14);
        }
        if (loot > 0) {
            // Rounds up to whole rows: 7 cells need (7 + 5) / 6 = 2 rows, which are 2 * 96 + 8 =
            // 200 high.
            const int rows = (loot + kLootColumns - 1) / kLootColumns;
            const float h = float(rows) * kLootCell + float(rows - 1) * kLootGap;
            cells->need<ui::Widget>().size.y = h;
            cells->need<ui::Grid>().columns = std::min(loot, kLootColumns);  // a short row is centred
            place(*cells, h, 0, 18);
        }
        // The empty grid still needs a fresh position, because the loop below adds half the
        // panel's height to it on each pass and would otherwise push it further every time.
        if (loot == 0) cells->set_local_position({0, y});
        place(*buttons, 70, 0, 24);
        // The exit moves aside only when the offer or the doubled word fills the other half of the
        // row.
        const bool pair = offer->active_self() || doubled->active_self();
        exit->set_local_position({pair ? kButtonShift : 0, 0});
        // The running edge ends below zero, so its negative is the full height. With gold as the
        // only reward, the edge goes -68, -108, -178 and -272. The panel is then 272 high, and
        // each child moves up by 136.
        const float height = -y;
        // Children were placed from the top edge; the panel's origin is its centre.
        for (eng::Object* o :
             {title.get(), heading.get(), none.get(), gold.get(), mat0.get(), cells.get(), buttons.get()})
            o->set_local_position(o->local_position() + Vec2{0, height / 2});
        object().need<ui::Widget>().size.y = height;
        back->size.y = height;
    }

  private:
    // Decides two rows, gold and the empty-loot line. Gold shows while the battle has paid any,
    // and the line shows only when there is no gold, no active cell and no material 0. The
    // material's own switch is read here but not set. Each object is touched only when its state
    // differs.
    void settle() {
        const auto* b = GameScript_Hunting::instance.get();
        const bool has_gold = b && b->GET_GOLD != 0;
        const bool empty = loot() == 0 && !has_gold && !mat0->active_self();
        if (gold->active_self() != has_gold) gold->set_active(has_gold);
        if (none->active_self() != empty) none->set_active(empty);
    }
    // Counts the active cells in the grid, the weapon's included, so a weapon alone is enough to
    // hide the empty-loot line.
    int loot() const {
        int n = 0;
        for (const eng::Object* c : cells->children()) n += c->active_self() ? 1 : 0;
        return n;
    }
};

// Any value but 0 in the effectoff preference silences these cues; it is read at each call, so a
// change counts from the next cue on.
void play_cue(eng::World& world, const char* clip) {
    if (core::prefs().get_int("effectoff") != 0) return;
    world.service<eng::Audio>().play(clip);
}

// ---- the field ----

void build_field(eng::World& world, Mission_Manager& mission, eng::Object& field) {
    // One entry more than there are maps: index 0 stays empty so that map n stands at index n. The
    // maps are all built now and hidden, ready to be switched on by number.
    mission.OB_MAP.assign(std::size_t(kMapCount) + 1, {});
    for (int n = 1; n <= kMapCount; ++n) {
        eng::Object& map = build_map(world, n);
        map.set_parent(&field);
        map.set_active(false);
        mission.OB_MAP[std::size_t(n)] = map;
    }
    // Obstacle sets stand on the near edge of the ground band, clear of the lanes.
    const auto sprites = obstacle_sprites();
    // Numbered like the maps, with an empty entry 0 ahead of the sets.
    mission.OB_OBSTACLE.assign(kObstacleSets + 1, {});
    for (int set = 1; set <= kObstacleSets; ++set) {
        eng::Object& group = world.create("Obstacles " + std::to_string(set), &field);
        for (int i = 0; i < 2; ++i) {
            eng::Object& o = world.create("obstacle", &group);
            // Two obstacles stand 3.4 apart, and each set is moved 0.6 to the right of the one
            // before: set 1 stands at x -1.6 and 1.8, set 3 at -0.4 and 3.0.
            o.set_position({-2.2f + 3.4f * float(i) + 0.6f * float(set), kGroundNear + 0.05f});
            // The index steps by three per set and wraps at eight, so the sets share no picture:
            // set 1 takes 3 and 4, set 2 takes 6 and 7, set 3 takes 1 and 2. The sprite list must
            // hold at least eight entries.
            o.add<eng::SpriteRenderer>(std::string(sprites[std::size_t((set * 3 + i) % 8)]), 25);
        }
        group.set_active(false);
        mission.OB_OBSTACLE[std::size_t(set)] = group;
    }
}

Wall_Ob& build_wall(eng::World& world, eng::Object& field) {
    eng::Object& wall = world.create("Wall", &field);
    wall.set_tag(std::string(enemies::kTagWall));
    wall.set_layer(kWallLayer);
    wall.set_position(kWallFoot);
    // Enemy strikes are kinematic: only a dynamic wall meets them.
    auto& body = wall.add<eng::Body>(eng::BodyType::Dynamic);
    // A dynamic body would fall or tip over, so gravity and rotation are switched off to keep the
    // wall in place.
    body.gravity_scale = 0;
    body.fixed_rotation = true;
    // The box is raised by half its height, so the wall's position marks its foot: the collider
    // reaches from y -3.9 up to 0.3.
    auto& box = wall.add<eng::BoxCollider>(kWallBox, Vec2{0, kWallBox.y / 2});
    // A trigger reports contacts without pushing, so whatever touches the wall is not shoved away
    // by it.
    box.is_trigger = true;
    auto& sprite = wall.add<eng::SpriteRenderer>("wall", 5);
    // The picture is 3.0 high and the collider 4.2: what is drawn and what can be struck are set
    // separately.
    sprite.size = {1.4f, 3.0f};
    auto& w = wall.add<Wall_Ob>();
    w.WallOb = {sprite};
    w.FX_DIE = explosion_template(true);
    return w;
}

// ---- the HUD ----

struct HudParts {
    eng::Object* canvas = nullptr;
    Banner* banner = nullptr;
};

ui::Button& square_button(eng::Object& parent, const std::string& caption, kit::Style style, ui::Handler h,
                          int num = 0, Vec2 size = kSquareButton) {
    ui::Button& b = kit::button(parent, caption, style, h, num, size);
    return b;
}

// The event's row in the top-left panel: what to shoot, and the gold it has paid so far.
class EventLoot : public eng::Component {
  public:
    eng::Ref<ui::Label> gold;
    // Runs each frame but writes the label only when the text differs. Before the battle script
    // exists it shows +0, and without the rules it falls back to plain digits.
    void update() override {
        const auto* b = GameScript_Hunting::instance.get();
        // Grouped as the lobby's wallet is, so a run's gold reads the same on both screens.
        const DataBaseScript* rules = DataBaseScript::instance.get();
        const int paid = b ? b->GET_GOLD : 0;
        const std::string t =
            fmt::format("+{}", rules ? rules->Get_String_Number_Gold(paid) : std::to_string(paid));
        if (gold && gold->text != t) gold->text = t;
    }
};

// One caption per event stage (entry 0 stays empty); the spawner shows the one of the stage.
void build_event_captions(Mission_Manager& mission, eng::Object& left) {
    static const std::array<const char*, 2> targets{"egg1_0", "orb1_0"};
    // Starts the list with one blank entry, so the rows pushed below land at their stage number.
    mission.UI_TEXT_EVENT.assign(1, {});
    for (int stage = 1; stage <= int(targets.size()); ++stage) {
        eng::Object& row = node(left, "EventCaption", kHpBar);
        row.set_local_position({0, -12});
        kit::icon(row, targets[std::size_t(stage - 1)], {28, 28})
            .object()
            .set_local_position({-kHpBar.x / 2 + 14, 0});
        // The caption texts have consecutive ids, so stage 1 reads the first id and stage 2 the
        // one after it. A new target therefore needs its text next in that sequence.
        ui::Label& what = kit::text(row, words(text::ui::kEventCaptionFirst + stage - 1), kit::look::kSmall,
                                    kit::look::text, {kHpBar.x - 40, 26});
        what.align = ui::HAlign::Left;
        what.shrink_to_fit = true;
        what.object().set_local_position({20, 0});
        row.set_active(false);
        mission.UI_TEXT_EVENT.push_back(row);
    }
    // The gold paid so far stands where the stage number stands in the other modes.
    eng::Object& loot = node(left, "EventGold", {130, 26});
    // Puts the centre at x 88, so the box of 130 ends at 153, which is 12 inside the panel's right
    // edge.
    loot.set_local_position({kTopPanel.x / 2 - 65 - 12, 18});
    kit::icon(loot, "coin", {24, 24}).object().set_local_position({-50, 0});
    ui::Label& gold = kit::text(loot, "+0", kit::look::kSmall, kit::look::gold, {100, 26});
    gold.align = ui::HAlign::Right;
    gold.object().set_local_position({14, 0});
    loot.add<EventLoot>().gold = gold;
    // The mode is read once, while the scene is built, from the stored MODE preference.
    loot.set_active(core::prefs().get_int("MODE") == Mission_Manager::Mode_Event);
}

void build_top_bar(Hud& hud, eng::Object& game, Mission_Manager& mission) {
    // Mode and stage with the wall's hit points.
    eng::Object& left = node(game, "TopLeft", kTopPanel);
    ui::anchor(left, AnchorX::Left, AnchorY::Top, {14, -12});
    auto& back = kit::panel(left, kTopPanel, kit::PanelKind::Inner);
    back.object().set_local_position({0, 0});
    ui::Label& mode = kit::text(left, "", kit::look::kSmall, kit::look::text, {200, 26});
    mode.align = ui::HAlign::Left;
    mode.object().set_local_position({-50, 18});
    ui::Label& stage = kit::text(left, "", kit::look::kSmall, kit::look::gold, {80, 26});
    stage.align = ui::HAlign::Right;
    stage.object().set_local_position({110, 18});
    hud.Label_Mode = mode;
    hud.Label_Stage = stage;
    eng::Object& fense = node(left, "Fense", kHpBar);
    fense.set_local_position({0, -12});
    ui::Bar& hp = kit::bar(fense, kHpBar, kit::BarColor::Green);
    hp.trail = "ui_bar_fill_white";
    ui::Label& hp_text = kit::text(fense, "", kit::look::kSmall, kit::look::text, {200, 24});
    hud.OB_FENSE = fense;
    hud.Bar_Hp = hp;
    hud.Label_Hp = hp_text;
    build_event_captions(mission, left);

    // Hunting's wave bar with a skull where a wave has a boss.
    eng::Object& wave = node(game, "Wave", {kWaveBar.x, 70});
    ui::anchor(wave, AnchorX::Center, AnchorY::Top, {0, -14});
    ui::Label& wave_text = kit::text(wave, "", kit::look::kBody, kit::look::text, {260, 32});
    wave_text.object().set_local_position({0, 18});
    ui::Bar& wave_bar = kit::bar(wave, kWaveBar, kit::BarColor::Yellow);
    wave_bar.object().set_local_position({0, -14});
    wave_bar.set_value(0, true);
    hud.WAVE_OB = wave;
    hud.Label_Wave = wave_text;
    hud.Sprite_Bar_Wave = wave_bar;
    for (int i = 0; i < 3; ++i) {
        eng::Object& mark = node(wave, "Boss", {40, 40});
        // The marks stand at the ends of the bar's thirds: with a width of 380 they are at about
        // -63, 63 and 190 from its middle, at the same height as the bar.
        mark.set_local_position({-kWaveBar.x / 2 + kWaveBar.x * float(i + 1) / 3, -14});
        kit::icon(mark, "ui_skull", {40, 40});
        mark.set_active(false);
        hud.Icon_Wave_Boss[std::size_t(i)] = mark;
    }

    // The event's clock.
    eng::Object& time = node(game, "Time", {kWaveBar.x, 70});
    ui::anchor(time, AnchorX::Center, AnchorY::Top, {0, -14});
    ui::Label& remain = kit::text(time, "", kit::look::kTitle, kit::look::gold, {200, 36});
    remain.object().set_local_position({0, 18});
    ui::Bar& time_bar = kit::bar(time, kWaveBar, kit::BarColor::Blue);
    time_bar.object().set_local_position({0, -14});
    hud.TIME_OB = time;
    hud.Label_RemainTime = remain;
    hud.Sprite_Bar_Time = time_bar;
    // The clock and the kill count are anchored to the same spot as the wave bar, so both start
    // hidden and only one of the three should be on at a time.
    time.set_active(false);

    // Base defense's kill count.
    eng::Object& score = node(game, "Score", {260, 70});
    ui::anchor(score, AnchorX::Center, AnchorY::Top, {0, -14});
    kit::text(score, words(text::ui::kKills), kit::look::kSmall, kit::look::soft, {200, 26})
        .object()
        .set_local_position({0, 18});
    ui::Label& kills = kit::text(score, "0", kit::look::kBig, kit::look::gold, {240, 44});
    kills.object().set_local_position({0, -12});
    hud.SCORE_OB = score;
    hud.Label_Score = kills;
    score.set_active(false);

    // Speed and pause.
    eng::Object& right = node(game, "TopRight", {2 * kSquareButton.x + 12, kSquareButton.y});
    ui::anchor(right, AnchorX::Right, AnchorY::Top, {-14, -12});
    ui::Button& fast = square_button(right, "1X", kit::Style::Green, Hud::tofast_msg);
    // This message is handled by the HUD and not by the button's own object, so the target has to
    // be named. The same holds for the other buttons whose message comes from Hud.
    fast.target = hud.object();
    fast.object().set_local_position({-(kSquareButton.x + 12) / 2, 0});
    // The HUD gets the button's own caption as its speed label, so the speed is written on the
    // button itself. The caption is then made smaller and moved down to leave room for the icon.
    hud.Label_Fast = kit::caption(fast);
    hud.Sprite_Fast_Btn = fast.object().get<ui::Image>();
    kit::icon(fast.object(), "ui_speed", {30, 27}).object().set_local_position({0, 13});
    hud.Label_Fast->object().set_local_position({0, -13});
    hud.Label_Fast->font_size = kit::look::kSmall;
    ui::Button& pause = square_button(right, "", kit::Style::Grey, Hud::topause_msg);
    pause.target = hud.object();
    pause.object().set_local_position({(kSquareButton.x + 12) / 2, 0});
    kit::icon(pause.object(), "ui_pause", {34, 34});
}

void build_controls(Hud& hud, eng::Object& game, const Shooters& s) {
    // Skill buttons, each with its charge bar; the hero lights them when ready.
    eng::Object& skills = node(game, "Skills", {4 * kSkillButton.x + 36, kSkillButton.y});
    ui::anchor(skills, AnchorX::Left, AnchorY::Bottom, {14, 14});
    for (int n = 0; n < Player_Hero_Lobby::kSkills; ++n) {
        eng::Object& slot = node(skills, "Skill", kSkillButton);
        // The holder is 4 * 82 + 36 = 364 wide, room for four buttons with gaps of 12. Slot 0 is
        // centred at -141, and each further slot is 94 to the right, which puts slot 3 at 141.
        slot.set_local_position(
            {-skills.need<ui::Widget>().size.x / 2 + kSkillButton.x / 2 + float(n) * (kSkillButton.x + 12),
             0});
        ui::Button& b = kit::button(slot, "", kit::Style::Blue, HeroButtons::toskill_ult, n, kSkillButton);
        // No target is named for this button, so it carries its own HeroButtons to receive the
        // message and pass the skill number n to the hero.
        b.object().add<HeroButtons>();
        kit::icon(b.object(), "skill_" + std::to_string(n), {58, 58}).object().set_local_position({0, 8});
        // A dark cover over the icon. It is handed to the hero as the sign that the skill is not
        // ready, so it is created after the icon in order to lie on top of it.
        eng::Object& dark = kit::icon(b.object(), "ui_dim", {72, 72}).object();
        dark.need<ui::Image>().color = kit::look::ink.with_alpha(0.55f);
        ui::Bar& charge = kit::bar(slot, {70, 14}, kit::BarColor::Yellow);
        charge.object().set_local_position({0, -28});
        // Without a hero the bar and the cover stay unbound and keep the look they were built
        // with; the slot itself is still given to the HUD.
        if (Player_Hero_Lobby* hero = s.hero.get()) {
            hero->ULT_UI_Bar[std::size_t(n)] = charge.object();
            hero->ULT_BTN_OFF[std::size_t(n)] = dark;
        }
        // Pushed in the order of the loop, so an index into BTN_SKILL is also the number of the
        // skill.
        hud.BTN_SKILL.push_back(slot);
    }

    // Auto fire and the fire button with the magazine above it.
    eng::Object& right = node(game, "Fire", {kFireButton.x + kAutoButton.x + 16, kFireButton.y});
    ui::anchor(right, AnchorX::Right, AnchorY::Bottom, {-14, 14});
    eng::Object& autob = node(right, "Auto", kAutoButton);
    // The holder is 324 wide. Auto is centred at -106 and ends at -50, and FIRE starts at -34,
    // which leaves the gap of 16. Auto is also lowered by (92 - 60) / 2 = 16, so both buttons
    // stand on the same bottom line.
    autob.set_local_position({-(kFireButton.x + 16) / 2, -(kFireButton.y - kAutoButton.y) / 2});
    // Two buttons in the same place send the same message, green for one state and grey for the
    // other. The HUD holds both and is meant to show one at a time.
    ui::Button& on =
        kit::button(autob, words(text::ui::kAuto), kit::Style::Green, Hud::Btn_toauto_msg, 0, kAutoButton);
    on.target = hud.object();
    ui::Button& off =
        kit::button(autob, words(text::ui::kAuto), kit::Style::Grey, Hud::Btn_toauto_msg, 0, kAutoButton);
    off.target = hud.object();
    hud.BTN_AUTO_ON = on.object();
    hud.BTN_AUTO_OFF = off.object();
    hud.Label_Auto = kit::caption(on);
    ui::Button& fire = kit::button(right, words(text::ui::kFire), kit::Style::Red,
                                   HeroButtons::toclick_attack, 0, kFireButton);
    fire.object().add<HeroButtons>();
    // FIRE works in two ways: its message reports a click through HeroButtons, while FireHold
    // follows the press and the release to keep the hero shooting in between.
    fire.object().add<FireHold>();
    fire.object().set_local_position({(kAutoButton.x + 16) / 2, 0});
    kit::caption(fire).font_size = kit::look::kBig;
    ui::Label& ammo = kit::text(right, "", kit::look::kBody, kit::look::text, {200, 30});
    ammo.object().set_local_position({(kAutoButton.x + 16) / 2, kFireButton.y / 2 + 20});
    // The magazine label belongs to the hero and not to the HUD, so without a hero it stays blank.
    if (Player_Hero_Lobby* hero = s.hero.get()) hero->Label_Bullet = ammo.object();
}

void build_start(Hud& hud, eng::Object& canvas) {
    eng::Object& start = screen(canvas, "Start", 0.45f);
    // The same preference drives the breathing of the FIRE button, so the written hint and the
    // pulse appear together. Here it is read once, because the card's size depends on it.
    const bool hint = core::prefs().get_int("autooff") == 0;
    const Vec2 size{560, hint ? 340.f : 300.f};
    const float lift = hint ? 20 : 0;  // everything moves up to make room for the hint
    eng::Object& card = node(start, "Card", size);
    ui::anchor(card, AnchorX::Center, AnchorY::Middle, {0, 40});
    kit::panel(card, size);
    static const std::array<const char*, 4> tickets{"ticket_hunting", "ticket_raid", "ticket_defense",
                                                    "ticket_event"};
    // The four pictures lie on top of each other, and the HUD picks one by index. The order of the
    // names is therefore fixed: hunting, raid, defense, event.
    for (int k = 0; k < 4; ++k) {
        eng::Object& v = node(card, "Mode", {120, 120});
        v.set_local_position({0, 60 + lift});
        kit::icon(v, tickets[std::size_t(k)], {110, 110});
        hud.UI_START_1[std::size_t(k)] = v;
    }
    ui::Label& title = kit::text(card, "", kit::look::kBig, kit::look::title, {480, 48});
    title.object().set_local_position({0, -30 + lift});
    ui::Label& ready =
        kit::text(card, words(text::ui::kGetReady), kit::look::kTitle, kit::look::gold, {480, 40});
    ready.object().set_local_position({0, -90 + lift});
    if (hint)
        kit::text(card, words(text::ui::kFireHint), kit::look::kSmall, kit::look::soft, {520, 28})
            .object()
            .set_local_position({0, -140 + lift});
    ui::tween_scale(ready.object(), {1.08f, 1.08f}, 0.6f);
    hud.UI_START = start;
    // The card names the battle as the result panel will; HUD's SetUI_Once fills that line.
    class Mirror : public eng::Component {
      public:
        eng::Ref<ui::Label> from, to;
        void update() override {
            if (from && to && to->text != from->text) to->text = from->text;
        }
    };
    // The source label is created by build_results, so that has to run before this function;
    // otherwise the mirror would copy from an unset reference and the title would stay blank. The
    // label sits in the reward panel, which is hidden at this time, but its text can be read all
    // the same.
    auto& m = card.add<Mirror>();
    m.from = hud.Label_Result_Mode_Stage;
    m.to = title;
}

void build_pause(Hud& hud, eng::Object& canvas) {
    eng::Object& pause = screen(canvas, "Pause", kit::look::kDim);
    eng::Object& card = node(pause, "Card", {460, 320});
    ui::anchor(card, AnchorX::Center, AnchorY::Middle);
    kit::panel(card, {460, 320});
    kit::text(card, words(text::ui::kPaused), kit::look::kBig, kit::look::title, {400, 50})
        .object()
        .set_local_position({0, 100});
    ui::Button& resume =
        kit::button(card, words(text::ui::kResume), kit::Style::Green, Hud::toresume_msg, 0, {300, 64});
    resume.target = hud.object();
    resume.object().set_local_position({0, 10});
    ui::Button& giveup =
        kit::button(card, words(text::ui::kGiveUp), kit::Style::Red, Hud::togiveup_msg, 0, {300, 64});
    giveup.target = hud.object();
    giveup.object().set_local_position({0, -80});
    hud.UI_PAUSE = pause;
}

// A large word over a light shade of 0.25, so the field stays visible behind it. The clear and
// over screens use it, apart from the end screens that carry the result.
eng::Object& banner_screen(eng::Object& canvas, const char* name, const std::string& text, eng::Color color) {
    eng::Object& o = screen(canvas, name, 0.25f);
    ui::Label& l = kit::text(o, text, 72, color, {1000, 100});
    l.outline = 6;
    ui::anchor(l.object(), AnchorX::Center, AnchorY::Middle, {0, 60});
    return o;
}

void build_results(Hud& hud, eng::Object& canvas) {
    hud.UI_CLEAR = banner_screen(canvas, "Clear", words(text::ui::kStageClear), kit::look::gold);
    hud.UI_OVER = banner_screen(canvas, "Over", words(text::ui::kGameOver), eng::Color::hex(0xff5a4a));

    // The result: a header per end (clear or over), and one reward area under both.
    eng::Object& clear_end = screen(canvas, "ClearEnd", kit::look::kDim);
    eng::Object& over_end = screen(canvas, "OverEnd", kit::look::kDim);
    // Both end screens get the same header in the same place; comparing the address tells which
    // text and colour to use.
    for (auto* end : {&clear_end, &over_end}) {
        const bool clear = end == &clear_end;
        ui::Label& h = kit::text(*end, words(clear ? text::ui::kStageClear : text::ui::kGameOver), 56,
                                 clear ? kit::look::gold : eng::Color::hex(0xff5a4a), {900, 70});
        h.outline = 5;
        ui::anchor(h.object(), AnchorX::Center, AnchorY::Top, {0, -40});
    }
    // Clear variants: [0] a stage was won, [1] the event's time ran out.
    for (int v = 0; v < 2; ++v) {
        eng::Object& a = node(clear_end, "Result1", {600, 30});
        ui::anchor(a, AnchorX::Center, AnchorY::Top, {0, -100});
        // Variant 0 gets a blank line, so only the event's end says that time ran out.
        kit::text(a, v == 0 ? "" : words(text::ui::kTimesUp), kit::look::kBody, kit::look::soft, {600, 32});
        hud.UI_RESULT_1[std::size_t(v)] = a;
        eng::Object& b = node(clear_end, "Result2", {100, 40});
        ui::anchor(b, AnchorX::Center, AnchorY::Top, {0, -100});
        // These nodes draw nothing. They give the HUD an object to switch at both indexes, so
        // neither entry is left unset. The empty game-over nodes of variant 0 below serve the same
        // purpose.
        hud.UI_RESULT_2[std::size_t(v)] = b;
    }
    // Game-over variants: [0] standard, [1] base defense with its kill count and best.
    for (int v = 0; v < 2; ++v) {
        eng::Object& a = node(over_end, "ResultOver1", {600, 40});
        ui::anchor(a, AnchorX::Center, AnchorY::Top, {0, -104});
        hud.UI_RESULT_1_Over[std::size_t(v)] = a;
        eng::Object& b = node(over_end, "ResultOver2", {600, 40});
        ui::anchor(b, AnchorX::Center, AnchorY::Top, {0, -104});
        hud.UI_RESULT_2_Over[std::size_t(v)] = b;
        eng::Object& c = node(over_end, "ResultOver3", {600, 40});
        ui::anchor(c, AnchorX::Center, AnchorY::Top, {0, -104});
        hud.UI_RESULT_3_Over[std::size_t(v)] = c;
        if (v == 1) {
            ui::Label& k =
                kit::text(a, words(text::ui::kKills), kit::look::kBody, kit::look::soft, {200, 32});
            k.align = ui::HAlign::Right;  // the three words read as one line around the count
            k.object().set_local_position({-110, 0});
            ui::Label& end = kit::text(b, "0", kit::look::kBig, kit::look::gold, {160, 44});
            // The caption ends at x -10, the count is centred at 40 and the new-best word starts
            // at 100, so the count has room to grow between the two words.
            end.object().set_local_position({40, 0});
            hud.Label_Score_End = end;
            ui::Label& best =
                kit::text(c, words(text::ui::kNewBest), kit::look::kBody, kit::look::good, {200, 32});
            best.align = ui::HAlign::Left;
            best.object().set_local_position({200, 0});
            hud.UI_SPRITE_NEW = best.object();
            // Hidden from the start, so the new-best word appears only once the HUD switches it
            // on.
            best.object().set_active(false);
        }
    }

    // The reward area; RewardFit sizes it to what was won.
    eng::Object& reward = node(canvas, "Reward", {kRewardWidth, 440});
    // The references are filled in over the rest of this function. RewardFit uses most of them
    // unchecked, so a row added to its layout must also be bound here before the first frame.
    auto& fit = reward.add<RewardFit>();
    ui::anchor(reward, AnchorX::Center, AnchorY::Top, {0, -kRewardTop});
    fit.back = kit::panel(reward, {kRewardWidth, 440});
    ui::Label& line = kit::text(reward, "", kit::look::kTitle, kit::look::title, {700, 40});
    hud.Label_Result_Mode_Stage = line;
    fit.title = line.object();
    fit.heading =
        kit::text(reward, words(text::ui::kRewards), kit::look::kBody, kit::look::soft, {300, 30}).object();
    fit.none =
        kit::text(reward, words(text::ui::kNoLoot), kit::look::kTitle, kit::look::soft, {600, 44}).object();

    // Gold and material 0 have the same size and inner layout, because RewardFit sets them side by
    // side in one row or centres whichever is alone.
    eng::Object& gold = node(reward, "Gold", {240, 56});
    kit::icon(gold, "coin", {48, 48}).object().set_local_position({-80, 0});
    ui::Label& gold_text = kit::text(gold, "+0", kit::look::kTitle, kit::look::gold, {170, 40});
    gold_text.align = ui::HAlign::Left;
    gold_text.object().set_local_position({30, 0});
    hud.Label_GetGold = gold_text;
    eng::Object& mat0 = node(reward, "Material0", {240, 56});
    kit::icon(mat0, "m_0", {52, 52}).object().set_local_position({-80, 0});
    ui::Label& mat0_text = kit::text(mat0, "+0", kit::look::kTitle, kit::look::text, {170, 40});
    mat0_text.align = ui::HAlign::Left;
    mat0_text.object().set_local_position({30, 0});
    hud.Label_GetMat_0 = mat0_text;
    hud.UI_OB_REWARD_MATERIAL_0 = mat0;
    fit.gold = gold;
    fit.mat0 = mat0;

    // The material cells and the weapon cell; each draws itself when shown.
    eng::Object& cells = node(reward, "Cells", {700, 200});
    auto& grid = cells.add<ui::Grid>();
    grid.cell = {kLootCell, kLootCell};
    grid.spacing = {kLootGap, kLootGap};
    // Only a starting value: RewardFit lowers the number of columns when there are fewer cells
    // than this.
    grid.columns = kLootColumns;
    hud.UI_MATERIAL_ONOFF = cells;
    fit.cells = cells;
    // Each cell knows its place in the loot through inven_numb and starts hidden. RewardFit counts
    // active children, so a cell left on without content would take up room in the panel.
    for (int i = 0; i < kResultCells; ++i) {
        eng::Object& cell = node(cells, "Loot", {92, 92});
        auto& frame = kit::icon(cell, "ui_cell", {92, 92});
        auto& pic = kit::icon(cell, "m_1", {70, 70});
        ui::Label& n = kit::text(cell, "", kit::look::kSmall, kit::look::text, {88, 24});
        n.align = ui::HAlign::Right;
        n.object().set_local_position({0, -32});
        auto& loot = cell.add<Material_Loot>();
        loot.inven_numb = i;
        loot.Material_Icon = pic;
        loot.Material_Numb = n;
        // Both entries refer to the same image, so a change made through either one reaches the
        // single frame.
        loot.Flame_Bg = {frame, frame};
        cell.set_active(false);
        hud.UI_OB_REWARD_MATERIAL.push_back(cell);
    }
    // A child of the same grid, created after the materials, so it follows the last of them and is
    // counted with them. Its stars replace the number that a material cell shows.
    eng::Object& weapon = node(cells, "Weapon", {92, 92});
    {
        auto& frame = kit::icon(weapon, "ui_cell", {92, 92});
        auto& pic = kit::icon(weapon, "g1", {80, 56});
        kit::StarRow& stars = kit::star_row(weapon, 1, 16, false);
        stars.object().set_local_position({0, -34});
        auto& loot = weapon.add<Material_Loot_Weapon>();
        loot.Material_Icon = pic;
        loot.Flame_Bg = {frame, frame};
        loot.StarOb = stars.object();
        weapon.set_active(false);
        hud.UI_GETWEAPON = weapon;
    }

    // Double once, then to the lobby.
    eng::Object& buttons = node(reward, "Buttons", {700, 70});
    fit.buttons = buttons;
    eng::Object& offer = node(buttons, "Reward2x", {300, 64});
    offer.set_local_position({-kButtonShift, 0});
    ui::Button& twice = kit::button(offer, words(text::ui::kDoubleRewards), kit::Style::Orange,
                                    Hud::toreward2x_msg, 0, {300, 64});
    twice.target = hud.object();
    hud.UI_REWARD2X = offer;
    eng::Object& doubled = node(buttons, "Doubled", {300, 64});
    // Stands exactly where the offer stands, so the word can take the button's place once the
    // reward has been doubled. Only one of the two should be on at a time.
    doubled.set_local_position({-kButtonShift, 0});
    kit::text(doubled, words(text::ui::kDoubled), kit::look::kTitle, kit::look::good, {300, 44});
    hud.UI_REWARD2X_END = doubled;
    ui::Button& exit =
        kit::button(buttons, words(text::ui::kToLobby), kit::Style::Green, Hud::toexit_msg, 0, {300, 64});
    exit.target = hud.object();
    // At 170 from the middle, two buttons of 300 leave a gap of 40 between them. RewardFit moves
    // this one to the middle when it stands alone.
    exit.object().set_local_position({kButtonShift, 0});
    fit.offer = offer;
    fit.doubled = doubled;
    fit.exit = exit.object();

    hud.UI_CLEAR_END = clear_end;
    hud.UI_OVER_END = over_end;
    hud.UI_REWARD = reward;
}

}  // namespace

// Runs in order of dependence: the mission and its templates, the registries, the shooters, the
// battle script that refers to them, and then the HUD that refers to all of these. Move a step
// only after checking which references it reads.
void build_battle(eng::World& world) {
    eng::Object& cam = world.create("Camera");
    cam.add<eng::Camera>().center = {0, 0};
    auto& cam_ani = cam.add<eng::Animator>();

    eng::Object& field = world.create("Field");
    auto& mission_ob = world.create("Mission_Manager", &field);
    auto& mission = mission_ob.add<Mission_Manager>();
    build_field(world, mission, field);
    mission.OB_ENEMY = zombie_templates(false);
    mission.OB_BOSS = zombie_templates(true);
    preload_zombie_pages(world);
    // What flashes when hit, the zombies' gear and the wall, gets its pages' silhouettes now: made at
    // the first hit, they stall that frame while the page is read again.
    if (auto* r = world.find_service<eng::Renderer>())
        for (const char* look : {"shield_normal", "wall"}) r->preload(look);
    mission.OB_BOSS_RAID = raid_boss_templates();
    mission.OB_BOSS_EVNET = event_first_templates();
    mission.OB_BOSS_EVENT_EGG = event_chain_templates(false);
    mission.OB_BOSS_EVENT_ORBS = event_chain_templates(true);
    eng::Object& miss = world.create("MissPoint", &field);
    // The point stands 0.8 in front of the wall's foot, at x -4.4.
    miss.set_position({kWallFoot.x + 0.8f, -1.2f});
    mission.POS_MISS = miss;
    mission.EF_MISS = ping_template(false);

    add_shot_registry(world, field);
    auto& items = add_item_registry(world, field, true).need<ItemManager>();
    items.Sprite_Number = number_templates();
    items.FX_HIT = hit_effect_templates();
    add_effect_manager(world, field);
    build_wall(world, field);
    // Has to come before the battle script and the controls are wired, since both take their hero,
    // friends and robots from this result.
    Shooters s = add_shooters(world, field, true);

    auto& control = world.create("GameScript_Hunting", &field);
    auto& battle = control.add<GameScript_Hunting>();
    add_video_ads(control, false);  // the doubled reward's video
    // Each shooter is checked before it is bound, so an absent hero, friend or robot simply leaves
    // its reference unset.
    if (Player_Hero_Lobby* hero = s.hero.get()) battle.Player_Ob = hero->object();
    for (int i = 0; i < 2; ++i)
        if (Parts_Friends* f = s.friends[std::size_t(i)].get())
            battle.Friend_Ob[std::size_t(i)] = f->object();
    for (int i = 0; i < 4; ++i)
        if (Parts_Tower* r = s.robots[std::size_t(i)].get()) battle.Robot_Ob[std::size_t(i)] = r->object();

    // The HUD.
    eng::Object& canvas = world.create("Battle UI");
    canvas.add<ui::Canvas>().order = 10;
    // Effects are given both the camera and the canvas, so this call has to wait until the canvas
    // exists.
    add_effect_players(world, field, &cam.need<eng::Camera>(), &canvas);
    auto& hud_ob = world.create("GameScript_UI_Hunting", &canvas);
    auto& hud = hud_ob.add<Hud>();
    hud.CamAni = cam_ani;

    eng::Object& game = node(canvas, "Game", ui::kCanvasSize);
    game.need<ui::Widget>().pivot = {0, 0};
    hud.UI_GAME = game;
    build_top_bar(hud, game, mission);
    build_controls(hud, game, s);
    // Must stay ahead of build_start, whose card copies the result line created here.
    build_results(hud, canvas);
    build_start(hud, canvas);
    build_pause(hud, canvas);
    // Only the start card stands before the HUD's first redraw; the rest waits for its state.
    for (auto* panel : {&hud.UI_GAME, &hud.UI_PAUSE, &hud.UI_CLEAR, &hud.UI_CLEAR_END, &hud.UI_OVER,
                        &hud.UI_OVER_END, &hud.UI_REWARD})
        (*panel)->set_active(false);

    // The wave banners belong to play: on the pause panel or a result they would cover its words.
    eng::Object& banner_ob = node(game, "Banner", {1000, 100});
    ui::anchor(banner_ob, AnchorX::Center, AnchorY::Middle, {0, 120});
    auto& banner = banner_ob.add<Banner>();
    ui::Label& banner_text = kit::text(banner_ob, "", 64, kit::look::gold, {1000, 90});
    banner_text.outline = 6;
    banner.label = banner_text;
    // The banner waits switched off; each show() turns it on and its fade turns it off again.
    banner_ob.set_active(false);

    // Music and cues.
    add_battle_music(field);
    // The HUD reports moments of the battle, and this handler turns them into sound and words. The
    // banner is held through a Ref, the world by reference. The mission is looked up anew at each
    // cue and checked for null.
    hud.on_cue = [b = eng::Ref<Banner>(banner), &world](Hud::Cue cue) {
        auto* m = Mission_Manager::instance.get();
        switch (cue) {
            case Hud::Cue::Go:
                // Hunting opens with its first wave by number, and the other modes with the go
                // word. A boss raid adds the roar on top of the start sound.
                play_cue(world, "wave_start");
                if (m && m->MODE == Mission_Manager::Mode_Hunting)
                    b->show(words(text::ui::kWave) + " 1", kit::look::gold);
                else
                    b->show(words(text::ui::kGo), kit::look::gold);
                if (m && m->MODE == Mission_Manager::Mode_BossRaid) play_cue(world, "boss_roar");
                break;
            case Hud::Cue::Wave:
                play_cue(world, "wave_start");
                // Now_Wave counts from 0, so the banner adds one: a value of 1 is announced as
                // wave 2. The first wave has already been announced by the Go cue.
                if (m)
                    b->show(words(text::ui::kWave) + " " + std::to_string(m->Now_Wave + 1), kit::look::gold);
                break;
            case Hud::Cue::Boss:
                play_cue(world, "boss_warning");
                b->show(words(text::ui::kBossWave), eng::Color::hex(0xff5a4a));
                break;
            case Hud::Cue::Clear:
                // The end of a battle gets only a sound here, because its words stand on the clear
                // and over screens.
                play_cue(world, "victory");
                break;
            case Hud::Cue::Over:
                play_cue(world, "defeat");
                break;
        }
    };
}

void add_battle_scene(eng::World& world) { world.add_scene(kBattleScene, build_battle); }

}  // namespace scenes
