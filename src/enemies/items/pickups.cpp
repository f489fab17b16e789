/*
 * Gives the pickups their motion, their single collection and their credit. Pickup::start asks the
 * subclass for its launch(), pushes the body and sets the timer and lifetime; update then steers
 * the body to the floor line and brings it to rest. The timer and the "GetItem" message both end
 * in Pickup::GetItem, which runs the subclass's Collect and removes the pickup only when that
 * returns true. Collect pays into the battle's GameScript_Hunting or into lobby_wallet(), which is
 * the registered wallet or else a fallback writing straight to the saved record. A payload message
 * has to arrive before collection, or the default value is credited.
 */
#include "enemies/items/pickups.hpp"

#include <algorithm>
#include <stdexcept>

#include "battle/fx/sound_players.hpp"
#include "battle/hunting/game_script_hunting.hpp"
#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/timers/data_stream_manager.hpp"
#include "enemies/items/item_manager.hpp"
#include "engine/camera.hpp"
#include "engine/log.hpp"
#include "engine/physics.hpp"
#include "engine/world.hpp"
#include "lobby/effect_manager.hpp"

namespace items {

namespace {

constexpr int kMaxLobbyGold = 1'000'000'000;
constexpr int kInfoInventoryFull = 196;
constexpr float kViewMargin = 0.5f;   // a pickup stays this far inside the view's sides
constexpr float kBounceKeep = 0.35f;  // of the landing speed, for one small bounce
constexpr float kRestSpeed = 1.5f;    // slower than this it lies still

// Dereferences the instance directly, so MODE_HUNTING may be set only on templates used where
// GameScript_Hunting is registered.
GameScript_Hunting& battle() { return *GameScript_Hunting::instance; }

int weapon_star(int key) { return DataTableManager::Instance().refWeapons.at(key).W_STAR; }

// The wallet's rules on the record itself, for a scene without the lobby's controller.
class RecordWallet : public LobbyWallet {
  public:
    using LobbyWallet::GetMaterial;
    // The sum is taken in long long, so two large ints cannot overflow before the cap is applied.
    // What exceeds the cap is kept in Added_Gold: 999,999,900 plus 250 leaves gold at
    // 1,000,000,000 and adds 150 there.
    void GetGold(int gold) override {
        auto& r = core::record();
        const long long sum = (long long)r.gold + gold;
        if (sum > kMaxLobbyGold) {
            r.Added_Gold += double(sum - kMaxLobbyGold);
            r.gold = kMaxLobbyGold;
        } else {
            r.gold = int(sum);
        }
        DataManager::Instance().SaveData();
    }
    void GetGem(int gems) override {
        core::record().gem += gems;
        DataManager::Instance().SaveData();
    }
    // Only an index above 14 saves at once; 0 to 14 change the record in memory and wait for
    // another save. The using-declaration at the top of the class is needed because this override
    // would otherwise hide the base's other GetMaterial overloads.
    void GetMaterial(int index) override {
        core::record().Item_Material.at(index) += 1;
        if (index > 14) DataManager::Instance().SaveData();
    }
    // The first scroll of a weapon unlocks it and pops up a message; a repeated one becomes one
    // blueprint material chosen by the weapon's star.
    void GetWeapon_Scroll(int key) override {
        auto& r = core::record();
        if (r.Unlock_Weapon.at(key)) {
            r.Item_Material.at(
                DataBaseScript::instance->Get_Material_Index_Blueprint_Star(weapon_star(key))) += 1;
        } else {
            r.Unlock_Weapon.at(key) = true;
            if (auto* fx = EffectManager::instance.get(); fx && fx->SystemMessageOb_Weapon_BluePrint)
                fx->Popup(fx->SystemMessageOb_Weapon_BluePrint).send(msg::GetNum_, key);
        }
        DataManager::Instance().SaveData();
    }
    void tocraft_free(int weapon_key) override {
        auto& r = core::record();
        // Slots count from 1. A result outside 1..Max_Weapon_Inven() means there is no place, and
        // the record is left untouched.
        const int slot = DataBaseScript::instance->Check_Weapon_Inven_Gloval();
        if (slot <= 0 || slot > DataBaseScript::instance->Max_Weapon_Inven()) return;
        r.Weapon_Inven.at(slot) = weapon_key;
        r.Weapon_Inven_Plus.at(slot) = 0;
        r.Weapon_Inven_Sp.at(slot) = 0;
        r.Weapon_Book.at(weapon_key) = true;
        DataManager::Instance().SaveData();
        if (auto* fx = EffectManager::instance.get()) {
            fx->AudioPlay_Success(0);
            if (!fx->SystemMessageOb_Get_Weapon.empty() && fx->SystemMessageOb_Get_Weapon[0])
                fx->Popup(fx->SystemMessageOb_Get_Weapon[0]).send(msg::GetNum_, weapon_key);
        }
    }
};

RecordWallet g_record_wallet;
// Not owned: whoever registers a wallet has to keep it alive until it is replaced or set back to
// null.
LobbyWallet* g_wallet = nullptr;

}  // namespace

void set_lobby_wallet(LobbyWallet* wallet) { g_wallet = wallet; }
LobbyWallet& lobby_wallet() { return g_wallet ? *g_wallet : g_record_wallet; }

// ---- the shared life of a pickup ----

Pickup::Pickup() { on(msg::GetItem, &Pickup::GetItem); }

// Calls launch() exactly once, so scene-dependent choices made there, such as AUTO_GET, are fixed
// for the pickup's whole life.
void Pickup::start() {
    const Launch l = launch();
    body_ = object().get<eng::Body>();
    // std::clamp needs Ground_Near <= Ground_Far. With the defaults a drop at y -0.8 lands at
    // -1.5, one at -3 lands at -3 and one at -6 ends at -4.5.
    floor_y_ = std::clamp(object().position().y, Ground_Near, Ground_Far);
    if (l.push) {
        // Both numbers are drawn before the body is looked at, so a template without a body takes
        // just as many from the shared random source.
        auto& rng = world().random();
        const int x = rng.range(l.x_lo, l.x_hi);
        const int y = rng.range(l.y_lo, l.y_hi);
        if (body_) body_->add_force({float(x), float(y)});
    }
    if (!body_) landed_ = true;
    if (l.timer) start_routine("Wait_Collect", Wait_Collect(l.after));
    // Running out of lifetime removes the pickup without crediting it.
    if (l.lifetime > 0) object().destroy(l.lifetime);
}

void Pickup::update() {
    if (landed_ || !body_) return;
    eng::Vec2 p = object().position();
    eng::Vec2 v = body_->velocity();
    bool moved = false;
    if (auto* cam = eng::Camera::find_main(world())) {
        const eng::Rect view = cam->view().rect();
        const float lo = view.x + kViewMargin, hi = view.x + view.w - kViewMargin;
        // A side hit puts the pickup back on the limit and returns 35% of its sideways speed: 4 to
        // the right becomes 1.4 to the left. Standing exactly on the limit is not a hit, so the
        // speed is not flipped again on the next frame.
        if (p.x < lo || p.x > hi) {
            p.x = std::clamp(p.x, lo, hi);
            v.x = -v.x * kBounceKeep;
            moved = true;
        }
    }
    // A pickup dropped inside the band starts at its own floor height; testing v.y as well lets it
    // rise from there instead of landing.
    if (p.y <= floor_y_ && v.y <= 0) {
        p.y = floor_y_;
        moved = true;
        // Falling at 4 it hops up at 1.4 with half its sideways speed. The second landing, or a
        // first one at 1.5 or slower, brings it to rest.
        if (!bounced_ && -v.y > kRestSpeed) {  // one small hop, as a coin does
            bounced_ = true;
            v = {v.x * 0.5f, -v.y * kBounceKeep};
        } else {
            v = {0, 0};
            // Needed for the lobby, where the body stays enabled: update stops correcting the
            // height once landed_ is set, and gravity would pull the pickup through the floor.
            body_->gravity_scale = 0;
            landed_ = true;
            // A battle's pickup at rest needs no body; a lobby one keeps it, and its trigger, for a tap.
            if (MODE_HUNTING) body_->set_enabled(false);
        }
    }
    if (moved) {
        object().set_position(p);
        body_->set_velocity(v);
    }
}

// collected_ blocks a second credit after success, while busy_ blocks a GetItem that arrives from
// inside Collect. A refusal or an exception clears only busy_, so the pickup stays and a later
// GetItem may try again.
void Pickup::GetItem() {
    if (collected_ || busy_ || object().destroyed()) return;
    busy_ = true;
    bool taken = false;
    try {
        taken = Collect();
    } catch (...) {
        busy_ = false;
        throw;
    }
    busy_ = false;
    if (!taken) return;
    collected_ = true;
    stop_all_routines();
    object().destroy();
}

// Tries once. After a refusal the timer does not start again, and only a new "GetItem" can
// collect.
eng::Routine Pickup::Wait_Collect(double seconds) {
    co_await eng::Seconds(seconds);
    GetItem();
}

eng::Object* Pickup::show_number(int kind) {
    // Assigned only after the lookup and the instantiation succeed, so it is still null when
    // either throws.
    eng::Object* made = nullptr;
    eng::guarded("pickup number", this, [&] {
        auto* registry = ItemManager::instance.get();
        if (!registry) return;
        const eng::Template& t = ItemManager::pick(registry->Sprite_Number, kind, "Sprite_Number");
        made = &world().instantiate(t, object().position());
    });
    return made;
}

void Pickup::show_value(int kind, int value) {
    eng::Object* n = show_number(kind);
    if (!n) return;
    eng::guarded("pickup number", this, [&] { n->send(msg::SetTextData, value); });
}

void Pickup::play_sound(int n) const {
    eng::guarded("pickup sound", this, [&] {
        if (auto* player = EffectManager_GamePlay::instance.get()) player->AudioPlay(n);
    });
}

// ---- the kinds ----

Item_Gold::Item_Gold() {
    on(msg::Set_Gold, [this](int v) { GETGOLD = v; });
}
// x is drawn from -220 to -101, so gold always flies left, and y from 100 to 399. Without AUTO_GET
// there is no timer: it waits for "GetItem" and disappears after 60 seconds.
Pickup::Launch Item_Gold::launch() { return {-220, -100, 100, 400, true, AUTO_GET, 1, 60}; }
bool Item_Gold::Collect() {
    // The number and the sound are guarded but the credit is not: if the credit throws, GetItem
    // leaves the pickup uncollected.
    show_value(kNumberGold, GETGOLD);
    if (MODE_HUNTING)
        battle().GetGold(GETGOLD);
    else
        lobby_wallet().GetGold(GETGOLD);
    play_sound(kSoundCoin);
    return true;
}

Item_Gem::Item_Gem() {
    on(msg::Set_Gem, [this](int v) { GETGEM = v; });
}
Pickup::Launch Item_Gem::launch() { return {-100, 100, 0, 200, true, AUTO_GET, 3, 60}; }
bool Item_Gem::Collect() {
    show_value(kNumberGem, GETGEM);
    if (MODE_HUNTING)
        core::record().gem += GETGEM;  // no battle tally holds gems: the result's save takes them
    else
        lobby_wallet().GetGem(GETGEM);
    play_sound(kSoundCoin);
    return true;
}

Item_Material::Item_Material() {
    on(msg::Set_Material, [this](int v) { MATERIAL_INDEX = v; });
}
Pickup::Launch Item_Material::launch() {
    if (MODE_HUNTING) AUTO_GET = true;
    // The timer runs whatever AUTO_GET says, 2 seconds in a battle and 10 in the lobby. NotMove
    // drops only the push; update still settles the pickup on the floor line.
    return {-250, -150, 0, 300, !NotMove, true, MODE_HUNTING ? 2.0 : 10.0, 300};
}
bool Item_Material::Collect() {
    show_number(kNumberItem);
    if (MODE_HUNTING)
        battle().GetMaterial(MATERIAL_INDEX);
    else
        lobby_wallet().GetMaterial(MATERIAL_INDEX);
    play_sound(kSoundItem);
    return true;
}

Item_Material_Coin::Item_Material_Coin() {
    on(msg::Set_Material, [this](int v) { MATERIAL_INDEX = v; });
    on(msg::Set_Material_Numb, [this](int v) { MATERIAL_NUMBER = v; });
}
Pickup::Launch Item_Material_Coin::launch() {
    if (MODE_HUNTING) {
        AUTO_GET = true;
    } else {
        auto* timers = DataStreamManager::instance.get();
        // Read once at start: a coin already lying there is not affected when BuffBool[2] changes
        // later. Without a timer manager the coin waits for "GetItem".
        AUTO_GET = timers && timers->BuffBool[2];
    }
    return {-250, -150, 0, 300, true, AUTO_GET, 2, 300};
}
bool Item_Material_Coin::Collect() {
    // Only materials 35 and 39 have a number to show; another index is credited without one.
    if (MATERIAL_INDEX == ItemManager::kSilver) show_value(kNumberSilver, MATERIAL_NUMBER);
    if (MATERIAL_INDEX == ItemManager::kAlien) show_value(kNumberAlien, MATERIAL_NUMBER);
    if (MODE_HUNTING)
        battle().GetMaterial(MATERIAL_INDEX, MATERIAL_NUMBER);
    else
        lobby_wallet().GetMaterial(MATERIAL_INDEX,
                                   MATERIAL_NUMBER);  // no lobby drop makes one, but none is lost
    play_sound(kSoundItem);
    return true;
}

Item_Mat_Chest::Item_Mat_Chest() {
    on(msg::Set_Material, [this](int v) { MATERIAL_INDEX = v; });
}
Pickup::Launch Item_Mat_Chest::launch() {
    if (MODE_HUNTING) AUTO_GET = true;
    return {-150, -100, 0, 400, true, true, MODE_HUNTING ? 1.0 : 180.0, 3000};
}
// Credits nothing itself. The pickups it makes each land, wait and credit on their own.
bool Item_Mat_Chest::Collect() {
    auto& registry = *ItemManager::instance;
    auto& rng = world().random();
    // The material and gem templates are checked before anything is made, so a burst is whole or
    // nothing.
    const eng::Template& material =
        ItemManager::pick(registry.Item_Material, MATERIAL_INDEX, "Item_Material");
    if (!registry.FX_ITEM.empty() && registry.FX_ITEM[0]) eng::instantiate_at(registry.FX_ITEM[0], object());
    // range leaves out its upper end, so the + 1 makes MAX reachable: MIN 2 and MAX 4 give 2, 3 or
    // 4 pickups.
    const int count = rng.range(MIN, MAX + 1);
    for (int i = 0; i < count; ++i)
        eng::instantiate_at(material, object()).send(msg::Set_Material, MATERIAL_INDEX);
    // The roll runs from 0 to 10000 and wins when it is not above the chance: 250 wins on 0 to
    // 250, about 2.5%.
    const int roll = rng.range(0, 10001);
    if (DataBaseScript::instance->Persent_Chest_Gem_Drop() >= roll) {
        const eng::Template& gem = ItemManager::pick(registry.Item, 1, "Item");
        const int gems = rng.range(1, GemDrop_Max + 1);
        // Each gem pickup is told 1, replacing its default of 10, so the number of pickups equals
        // the gems paid.
        for (int i = 0; i < gems; ++i) eng::instantiate_at(gem, object()).send(msg::Set_Gem, 1);
    }
    return true;
}

Item_Scroll::Item_Scroll() {
    on(msg::Set_Material, [this](int v) { WEAPON_INDEX = v; });
}
Pickup::Launch Item_Scroll::launch() {
    // Replaces whatever Auto_Time the template holds. The delay counts only with AUTO_GET, and
    // only a battle scroll is pushed.
    Auto_Time = MODE_HUNTING ? 1.f : 4.f;
    return {-250, -150, 0, 300, MODE_HUNTING, AUTO_GET, Auto_Time, 300};
}
bool Item_Scroll::Collect() {
    show_number(kNumberItem);
    if (MODE_HUNTING)
        battle().GetWeapon_Scroll(WEAPON_INDEX);
    else
        lobby_wallet().GetWeapon_Scroll(WEAPON_INDEX);
    play_sound(kSoundItem);
    return true;
}

Item_Weapon::Item_Weapon() { on(msg::Set_Material, &Item_Weapon::Set_Material); }

// Shows the one star object and the one gun object whose position matches, and hides the rest:
// star 2 leaves only StarOb[2] on. Empty references are skipped, and a key beyond GunOb leaves
// every gun hidden, for Set_Look to draw the weapon if it is set.
void Item_Weapon::Set_Material(int weapon_key) {
    MATERIAL_INDEX = weapon_key;
    const int star = weapon_star(weapon_key);
    for (std::size_t i = 0; i < StarOb.size(); ++i)
        if (auto* o = StarOb[i].get()) o->set_active(int(i) == star);
    for (std::size_t i = 0; i < GunOb.size(); ++i)
        if (auto* o = GunOb[i].get()) o->set_active(int(i) == weapon_key);
    if (Set_Look) Set_Look(object(), weapon_key, star);
}

Pickup::Launch Item_Weapon::launch() {
    AUTO_GET = MODE_HUNTING;
    // No push and no lifetime: a refused weapon never expires.
    return {0, 0, 0, 0, false, true, MODE_HUNTING ? 2.0 : 20.0, 0};
}

bool Item_Weapon::Collect() {
    // A battle weapon asks once: refused, it lies there until the scene ends, and the battle's
    // closing sweep of its pickups does not tell the player again.
    if (MODE_HUNTING && refused_) return false;
    if (!DataBaseScript::instance->Check_Go_Possible_BossRaid()) {
        // Only a battle looks at this flag. In the lobby each "GetItem" checks the inventory
        // again, so a weapon can be taken once a slot is free.
        refused_ = true;
        if (auto* fx = EffectManager::instance.get())
            fx->SystemMessage(DataTableManager::Instance().GetInfortextData(kInfoInventoryFull),
                              EffectManager::kMessageRefused);
        return false;
    }
    if (MODE_HUNTING)
        battle().GetWeapon(MATERIAL_INDEX);
    else
        lobby_wallet().tocraft_free(MATERIAL_INDEX);
    play_sound(kSoundItem);
    return true;
}

// No timer and no lifetime, and its Collect always returns false, so nothing in Pickup ever
// removes it.
Pickup::Launch Item_Chest::launch() { return {-200, -100, 0, 250, true, false, 0, 0}; }

// ---- scenery ----

void Item_Zombie_Bone::start() {
    // Drawn from looks(), not from the random() that decides pushes and drops. The two forces act
    // along the bone's own up and right, so its rotation sets the direction.
    auto& looks = world().looks();
    x_ = looks.range(0.f, Speed);
    y_ = looks.range(0.f, Speed);
    if (auto* body = object().get<eng::Body>()) {
        body->add_force(object().up() * y_);
        body->add_force(object().right() * x_);
    }
}

void mag::start() {
    if (!playerob) playerob = world().find("PlayerPos");
    // Overwrites a magnet value set on the template; EVERY_MAG is the switch for pulling from the
    // start.
    magnet = EVERY_MAG;
}

void mag::update() {
    if (!magnet) return;
    auto* target = playerob.get();
    if (!target) return;
    const eng::Vec2 here = object().position(), there = target->position();
    // The fraction is taken per frame, not per second: with 0.1 a distance of 10 becomes 9, then
    // 8.1. A timer of 1 jumps straight to the target.
    pos = here + (there - here) * timer;
    object().set_position(pos);
}

void mag::on_trigger_enter(eng::Collider& other) {
    if (other.object().tag() == "Mag") magnet = true;
}

}  // namespace items
