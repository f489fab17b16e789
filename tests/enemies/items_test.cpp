// Pickups and the item registry in a small battle and lobby: a record, tables and rules, the battle
// controller, and registry entries that write down what they are sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/fx/sound_players.hpp"
#include "battle/hunting/game_script_hunting.hpp"
#include "core/messages.hpp"
#include "core/rules/support.hpp"
#include "core/services.hpp"
#include "enemies/items/item_manager.hpp"
#include "enemies/items/pickups.hpp"
#include "engine/audio.hpp"
#include "engine/camera.hpp"
#include "engine/physics.hpp"
#include "engine/sprite.hpp"
#include "lobby/effect_manager.hpp"
#include "progression/popups/result_popups.hpp"
#include "scenes/battle/items.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

namespace {

// Checks what a pickup pays, when it collects itself and what it shows, by reading back a shared
// log and the player's record. Each test builds a fresh world through the Items fixture, whose
// registries hold Probe templates in place of real drops and popups. The code under test
// instantiates those templates and sends them messages, and every probe appends a line to g_log.
// Tests advance time in fixed frames, then compare log lines, record fields and whether the pickup
// still exists. SetUp empties the log, and tests that need a clean slate midway clear it again.
std::vector<std::string> g_log;

// Writes down what a number, a message or a drop is sent: "number4 7", "message10 I196".
class Probe : public eng::Component {
  public:
    // Texts and plain numbers are logged as name and value alone; the item messages add a kind
    // word. So a lobby drop told its material reads "lobbymat7 material 7", while a damage or gold
    // figure reads "number2 25".
    explicit Probe(std::string what) : what_(std::move(what)) {
        on(msg::SetTextData, [this](int v) { note(std::to_string(v)); });
        on(msg::SetLabelMessage, [this](const std::string& t) { note(t); });
        on(msg::GetNum_, [this](int v) { note(std::to_string(v)); });
        on(msg::Set_Material, [this](int v) { note("material " + std::to_string(v)); });
        on(msg::Set_Gem, [this](int v) { note("gem " + std::to_string(v)); });
        on(msg::Set_Mat_Index, [this](int v) { note("index " + std::to_string(v)); });
        on(msg::Set_Mat_Number, [this](int v) { note("count " + std::to_string(v)); });
    }
    // Start runs with a frame, not at instantiation, so the bare name appears only once the world
    // has stepped. That line is how an entry that is sent nothing, such as "chestfx", can still be
    // counted.
    void start() override { g_log.push_back(what_); }

  private:
    void note(const std::string& v) { g_log.push_back(what_ + " " + v); }
    std::string what_;
};

// The lambda keeps its own copy of the name, so one template can be instantiated any number of
// times after the argument is gone.
eng::Template probe(std::string what) {
    return {what, [what](eng::Object& o) { o.add<Probe>(what); }};
}
// The index goes into the name, so a log line tells which registry entry was picked:
// probes("number", 13) gives number0 to number12.
std::vector<eng::Template> probes(const std::string& what, int n) {
    std::vector<eng::Template> out;
    for (int i = 0; i < n; ++i) out.push_back(probe(what + std::to_string(i)));
    return out;
}
// Matches whole lines only: "number3" counts the bare start line and not "number3 7".
int count(const std::string& line) { return int(std::count(g_log.begin(), g_log.end(), line)); }
int count_prefix(const std::string& p) {
    return int(
        std::count_if(g_log.begin(), g_log.end(), [&](const std::string& s) { return s.rfind(p, 0) == 0; }));
}

class Items : public rulestest::Rules {
  protected:
    ItemManager* items = nullptr;
    GameScript_Hunting* battle = nullptr;
    EffectManager* fx = nullptr;

    eng::World& world() { return game->world(); }

    void SetUp() override {
        Rules::SetUp();
        g_log.clear();
        world().create("camera").add<eng::Camera>().center = {0, 0};
        items = &world().create("items").add<ItemManager>();
        items->Sprite_Number = probes("number", 13);
        // Forty entries make 39 the last valid index; the registry test asks for 40 to get the
        // refusal.
        items->Item_Material = probes("lobbymat", 40);
        items->Item = {probe("lobbygold"), probe("lobbygem")};
        items->FX_ITEM = {probe("chestfx")};
        battle = &world().create("battle").add<GameScript_Hunting>();
        auto& fx_ob = world().create("fx");
        fx_ob.add<eng::AudioSource>();
        fx = &fx_ob.add<EffectManager>();
        fx->SystemMessageOb = probes("message", 11);
        fx->SystemMessageOb_Get_Weapon = {probe("gotweapon")};
        fx->SystemMessageOb_Weapon_BluePrint = probe("blueprint");
        fx->SFX_Success = {"levelup"};
        fx->AudioSound_ = {"click", "reward"};
        step();  // the registry and the managers register when they start
        // This must follow the step above, because the tables load their own rows when they start
        // and would otherwise add to or replace these. Only weapon 12 with star 3 and weapon 20
        // with star 5 remain.
        tables->refWeapons.clear();
        weapon(12, 3);
        weapon(20, 5);
    }
    // Any logged error that was not announced beforehand fails the test, so every test here also
    // asserts that its path logs none.
    void TearDown() override {
        for (const auto& e : eng::log::unexpected_errors()) ADD_FAILURE() << e;
        Rules::TearDown();
    }

    void step() { world().frame(1.0 / 60); }
    // Adding 0.5 rounds to the nearest frame: 0.99 s is 59.4 frames and runs 59, and a product
    // that lands just under a whole number loses no frame.
    void run(double seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) step();
    }

    // The refusal of a full inventory: info text 196 as message 10.
    std::string refused() const { return "message10 " + tables->GetInfortextData(196); }
    // Slot 0 is left alone; slots 1 to 49 get a non-zero key, which marks them taken.
    void fill_inventory() {
        for (int i = 1; i <= 49; ++i) data->Weapon_Inven[std::size_t(i)] = 1;
    }
};

// Each wait is bracketed: still there 0.1 s before it, gone 0.1 s after.
TEST_F(Items, EachPickupWaitsItsOwnTimeThenCreditsAndGoes) {
    struct Case {
        const char* name;
        eng::Template t;
        double wait;  // seconds before it collects itself
        int gold, material_index, material;
    };
    const std::vector<Case> cases{
        {"battle gold", scenes::gold_pickup_template(true), 1, 25, 0, 0},
        {"battle material", scenes::material_pickup_template(3, true), 2, 0, 3, 1},
        {"battle silver coins", scenes::material_pickup_template(35, true), 2, 0, 35, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        battle->GET_GOLD = 0;
        battle->GET_MATERIAL.fill(0);
        auto& o = world().instantiate(c.t, {4, -3});
        // All three messages go to every kind, and each uses only what concerns it. Material 3
        // therefore credits 1 despite the count of 7, while index 35 credits all 7.
        o.send(msg::Set_Gold, 25);
        o.send(msg::Set_Material, c.material_index);
        o.send(msg::Set_Material_Numb, 7);
        // The reference turns false when the object is destroyed; o itself must not be touched
        // after that.
        eng::Ref<eng::Object> ref(&o);
        run(c.wait - 0.1);
        EXPECT_TRUE(ref);
        EXPECT_EQ(battle->GET_GOLD, 0);
        run(0.2);
        EXPECT_FALSE(ref);
        EXPECT_EQ(battle->GET_GOLD, c.gold);
        EXPECT_EQ(battle->GET_MATERIAL[std::size_t(c.material_index)], c.material);
    }
    // Gold shows entry 2 with its amount, silver entry 4 with the count, a material the marker.
    EXPECT_EQ(count("number2 25"), 1);
    EXPECT_EQ(count("number4 7"), 1);
    EXPECT_EQ(count("number3"), 1);
}

// Only 100 of the 300 fit under the battle cap of 500,000,000. The cap would hide a double credit,
// so the single "number2 300" line is what proves that the pickup paid once. The number shows the
// full 300, not the part that fitted.
TEST_F(Items, TimerAndTapsMeetingCreditOnce) {
    battle->GET_GOLD = 499'999'900;
    auto& o = world().instantiate(scenes::gold_pickup_template(true), {4, -3});
    o.send(msg::Set_Gold, 300);
    run(0.99);
    auto& gold = o.need<Item_Gold>();
    o.send(msg::GetItem);  // a tap in the frame the timer fires, and one after it
    gold.GetItem();
    run(0.1);
    EXPECT_EQ(battle->GET_GOLD, 500'000'000);
    EXPECT_EQ(count("number2 300"), 1);
}

// Of the 300, the first 100 fill the wallet to 1,000,000,000 and the remaining 200 land in
// Added_Gold.
TEST_F(Items, LobbyGoldPastTheCapGoesToOverflow) {
    data->gold = 999'999'900;
    auto& o = world().instantiate(scenes::gold_pickup_template(false), {4, -3});
    EXPECT_EQ(o.tag(), items::kTagLobbyItem);
    o.send(msg::Set_Gold, 300);
    o.send(msg::GetItem);
    EXPECT_EQ(data->gold, 1'000'000'000);
    EXPECT_DOUBLE_EQ(data->Added_Gold, 200);
}

TEST_F(Items, LobbyMaterialWaitsTenSecondsAndSavesOnlyAbove14) {
    for (int index : {14, 15}) {
        SCOPED_TRACE(index);
        eng::Ref<eng::Object> o(
            &world().instantiate(scenes::material_pickup_template(index, false), {4, -3}));
        o->send(msg::Set_Material, index);
        run(9.9);
        ASSERT_TRUE(o);
        // Committing first clears earlier writes, so pending() afterwards reflects this tap alone.
        core::prefs().commit();
        o->send(msg::GetItem);
        EXPECT_EQ(data->Item_Material[std::size_t(index)], 1);
        EXPECT_EQ(core::prefs().pending(), index > 14);  // the wallet's autosave takes the others
    }
    eng::Ref<eng::Object> o(&world().instantiate(scenes::material_pickup_template(3, false), {4, -3}));
    o->send(msg::Set_Material, 3);
    run(10.1);
    EXPECT_FALSE(o);
    EXPECT_EQ(data->Item_Material[3], 1);
}

// A gem roll of 500 still gives gems and 501 does not, so the bound is inclusive. The piece count
// is scripted within MIN and MAX, and the gem count within GemDrop_Max.
TEST_F(Items, ChestBurstsIntoItsMaterialsAndSometimesGems) {
    struct Case {
        int count, gem_roll, gems;
    };
    for (const Case c : {Case{2, 500, 3}, Case{4, 501, 0}, Case{3, 0, 1}}) {
        SCOPED_TRACE(c.count);
        g_log.clear();
        auto& o = world().instantiate(scenes::material_chest_template(2), {4, -3});
        auto& chest = o.need<Item_Mat_Chest>();
        chest.MIN = 2;
        chest.MAX = 4;
        chest.GemDrop_Max = 3;
        o.send(msg::Set_Material, 7);
        // The chest draws its push in the first frame. Scripting and stepping it here keeps those
        // two draws from eating the values meant for the opening.
        random().script({-120, 100});  // the push
        step();
        random().script({c.count, c.gem_roll});
        // The gem count is drawn only after a winning roll. Scripting it for a losing roll would
        // leave a value over and fail the scripted_left check.
        if (c.gems) random().script({c.gems});
        o.send(msg::GetItem);  // a tap opens it at once
        // The second tap comes in the same frame and must not burst the chest again, hence one
        // "chestfx".
        o.send(msg::GetItem);
        step();
        EXPECT_EQ(count("lobbymat7 material 7"), c.count);
        EXPECT_EQ(count("lobbygem gem 1"), c.gems);
        EXPECT_EQ(count("chestfx"), 1);
        EXPECT_EQ(random().scripted_left(), 0u);
    }
}

TEST_F(Items, UntappedLobbyChestOpensAfter180Seconds) {
    eng::Ref<eng::Object> o(&world().instantiate(scenes::material_chest_template(0), {4, -3}));
    o->send(msg::Set_Material, 5);
    run(179.9);
    EXPECT_TRUE(o);
    EXPECT_EQ(count_prefix("lobbymat5 material 5"), 0);
    run(0.2);
    EXPECT_FALSE(o);
    // The piece count is not scripted here, so only a minimum of one can be expected.
    EXPECT_GE(count("lobbymat5 material 5"), 1);
}

// Neither 30 seconds of waiting nor the sweep may repeat the message; the lobby weapon, by
// contrast, is refused anew on each attempt.
TEST_F(Items, BattleWeaponWithFullInventoryIsRefusedOnceAndStays) {
    fill_inventory();
    eng::Ref<eng::Object> o(&world().instantiate(scenes::weapon_pickup_template(true), {4, -3}));
    o->send(msg::Set_Material, 12);
    run(30);
    battle->Over_Save();  // the result sweeps what still lies on the field
    step();
    EXPECT_TRUE(o);
    EXPECT_FALSE(battle->weapon_get_bool);
    EXPECT_EQ(count(refused()), 1);
}

TEST_F(Items, BattleWeaponWithRoomIsTallied) {
    eng::Ref<eng::Object> o(&world().instantiate(scenes::weapon_pickup_template(true), {4, -3}));
    o->send(msg::Set_Material, 20);
    // The picture is set as soon as the key arrives, before any frame runs.
    EXPECT_EQ(o->need("body").need<eng::SpriteRenderer>().sprite, "g20");
    run(2.1);
    EXPECT_FALSE(o);
    EXPECT_TRUE(battle->weapon_get_bool);
    EXPECT_EQ(battle->getweapon_index, 20);
}

// Three attempts on one weapon: a tap at 5 s, the timer by 20.1 s, and a tap after slot 30 is
// emptied. The first two each show a refusal and leave the weapon lying; the last stores key 12 in
// the only free slot and marks the book.
TEST_F(Items, LobbyWeaponRefusedByTapAndTimerIsStoredByALaterTap) {
    fill_inventory();
    eng::Ref<eng::Object> o(&world().instantiate(scenes::weapon_pickup_template(false), {4, -3}));
    o->send(msg::Set_Material, 12);
    run(5);
    o->send(msg::GetItem);  // a refused tap leaves the timer armed
    EXPECT_EQ(count(refused()), 1);
    run(15.1);
    EXPECT_TRUE(o);
    EXPECT_EQ(count(refused()), 2);
    data->Weapon_Inven[30] = 0;  // a slot is freed
    o->send(msg::GetItem);
    step();
    EXPECT_FALSE(o);
    EXPECT_EQ(data->Weapon_Inven[30], 12);
    EXPECT_TRUE(data->Weapon_Book[12]);
    EXPECT_EQ(count("gotweapon 12"), 1);
}

// The same scroll falls twice. The first unlocks weapon 12 and shows the popup; the second finds
// it unlocked and pays one paper of star 3 instead, with no second popup.
TEST_F(Items, LobbyScrollUnlocksALockedWeaponAndPapersAnUnlockedOne) {
    auto t = scenes::scroll_pickup_template(3, false);
    world().instantiate(t, {4, -3}).send(msg::Set_Material, 12);
    run(4.1);
    EXPECT_TRUE(data->Unlock_Weapon[12]);
    EXPECT_EQ(count("blueprint 12"), 1);
    const int paper = db->Get_Material_Index_Blueprint_Star(3);
    world().instantiate(t, {4, -3}).send(msg::Set_Material, 12);
    run(4.1);
    EXPECT_EQ(data->Item_Material[std::size_t(paper)], 1);
    EXPECT_EQ(count("blueprint 12"), 1);
}

TEST_F(Items, PickupsLandWhereTheyFellAndInsideTheView) {
    const float right =
        eng::Camera::main(world()).view().rect().x + eng::Camera::main(world()).view().rect().w;
    std::vector<eng::Ref<eng::Object>> drops;
    // One drop well inside, one closer to the edge than the 0.5 margin and one 3 units outside:
    // the last two must be pulled back to right - 0.5 or less.
    for (float x : {4.f, right - 0.2f, right + 3.f}) {
        auto& o = world().instantiate(scenes::material_chest_template(1), {x, -2.5f});
        drops.push_back(&o);
    }
    auto& high = world().instantiate(scenes::gem_pickup_template(false), {0, 3});  // a drone's drop
    drops.push_back(&high);
    run(2.5);  // the gem collects itself at 3 s
    for (auto& d : drops) {
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->get_in_children<items::Pickup>()->landed());
        EXPECT_LE(d->position().x, right - 0.5f + 1e-4f);
    }
    EXPECT_FLOAT_EQ(drops[0]->position().y, -2.5f);
    EXPECT_FLOAT_EQ(drops[3]->position().y, -1.5f);  // the far edge of the ground
}

// The switch is read on each call, so flipping it takes effect on the same manager without a
// restart.
TEST_F(Items, SoundsHonourTheEffectSwitchAtEachCall) {
    auto& audio = world().service<eng::Audio>();
    auto sounding = [&] { return audio.playing().size(); };
    core::prefs().set_int("effectoff", 1);
    fx->AudioPlay_Success(0);
    fx->AudioPlay(1);
    EXPECT_EQ(sounding(), 0u);
    core::prefs().set_int("effectoff", 0);
    fx->AudioPlay_Success(0);
    EXPECT_EQ(sounding(), 1u);
    // An index with no entry throws instead of passing silently.
    EXPECT_THROW(fx->AudioPlay_Click(0), std::out_of_range);
}

// No frame runs between the two calls, so the second message must not replace the first.
TEST_F(Items, TwoMessagesInOneFrameBothShow) {
    fx->SystemMessage("first", EffectManager::kMessagePlain);
    fx->SystemMessage("second", EffectManager::kMessageError);
    EXPECT_EQ(count("message0 first"), 1);
    EXPECT_EQ(count("message2 second"), 1);
}

// Uses the real scene templates instead of probes. Weapon 20 has star 5, so the popup must pair
// sprite "g20" with the paper picture of that star, and it goes away about 6 s after it appears.
TEST_F(Items, RealMessageAndBlueprintTemplatesShowTheirText) {
    auto& m = world().instantiate(scenes::system_message_template(10));
    m.send(msg::SetLabelMessage, std::string("Inventory full"));
    EXPECT_EQ(m.need<Label_Message>().Label_This->text, "Inventory full");
    eng::Ref<eng::Object> bp(&world().instantiate(scenes::blueprint_popup_template(true)));
    bp->send(msg::GetNum_, 20);
    auto& popup = bp->need<UI_WP_Blueprint>();
    EXPECT_EQ(popup.Sprite_Zombie->sprite, "g20");
    EXPECT_EQ(popup.Sprite_BluePrint->sprite,
              "m_" + std::to_string(db->Get_Material_Index_Blueprint_Star(5)) + "_2");
    run(5.9);
    EXPECT_TRUE(bp);
    run(0.2);
    EXPECT_FALSE(bp);
}

TEST_F(Items, RegistryMakesTheLobbyDronesAndRefusesMissingEntries) {
    items->Drone_Item_Material = probe("drone");
    g_log.clear();
    items->Make_Material_Lobby({25, 4});
    EXPECT_THROW(items->Make_Weapon_Lobby(12), std::out_of_range);
    EXPECT_THROW(ItemManager::pick(items->Item_Material, 40, "Item_Material"), std::out_of_range);
    // The whole log is compared, so the index must be sent before the count. No frame has run, so
    // the drone's own start line is absent.
    EXPECT_EQ(g_log, (std::vector<std::string>{"drone index 25", "drone count 4"}));
}

}  // namespace
