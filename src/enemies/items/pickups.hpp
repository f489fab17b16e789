#pragma once
// The pickups: what enemies, chests and drones drop. A pickup is told its payload right after it is
// made, flies out with a random push on its start, lands on the ground where it was dropped (and
// inside the view), waits, and is collected: by its own timer, or at once on "GetItem" (a tap on a
// lobby pickup tagged "ITEM_LOBBY"). Collecting shows a number, credits, plays a sound and removes
// the pickup. It credits once, however taps and timers meet.
//
// MODE_HUNTING says which scene a template belongs to: in a battle the credit goes to the battle's
// tallies (GameScript_Hunting), in the lobby to the lobby's wallet (core::LobbyWallet).
#include <array>
#include <functional>
#include <vector>

#include "core/lobby_wallet.hpp"
#include "engine/object.hpp"

namespace eng {
class Body;
}

namespace items {

inline constexpr const char* kTagLobbyItem = "ITEM_LOBBY";
inline constexpr int kItemLayer = 10;  // pickups touch neither each other nor shots

// Effect-player sounds of a collect (EffectManager_GamePlay::AudioSound_).
inline constexpr int kSoundCoin = 0, kSoundItem = 1;

using LobbyWallet = core::LobbyWallet;       // the lobby controller implements it
void set_lobby_wallet(LobbyWallet* wallet);  // null goes back to the record
LobbyWallet& lobby_wallet();

// What every pickup shares: the launch, the landing, the collection timer and lifetime, and the
// once-only collect.
class Pickup : public eng::Component {
  public:
    bool MODE_HUNTING = false;
    bool AUTO_GET = false;
    // The ground band, far and near edge: a pickup lands at the height it was dropped at, kept
    // inside the band.
    float Ground_Far = -1.5f, Ground_Near = -4.5f;

    Pickup();
    void start() override;
    void update() override;
    // Collects now, unless this pickup already credited or is gone.
    void GetItem();
    bool collected() const { return collected_; }
    bool landed() const { return landed_; }

  protected:
    struct Launch {
        int x_lo = 0, x_hi = 0, y_lo = 0, y_hi = 0;  // half-open integer ranges of the push
        bool push = true;
        bool timer = false;  // collect (or open) after `after` seconds
        double after = 0;
        double lifetime = 0;  // 0: lives until collected
    };
    virtual Launch launch() = 0;
    // Shows, credits and sounds; returns false when the pickup refuses and stays (a full inventory).
    virtual bool Collect() = 0;
    // A number template of the scene's registry over the pickup; null without one. A failure is
    // logged and never stops the credit.
    eng::Object* show_number(int kind);
    void show_value(int kind, int value);  // the number, sent its value
    void play_sound(int n) const;

  private:
    eng::Routine Wait_Collect(double seconds);
    eng::Body* body_ = nullptr;
    float floor_y_ = 0;
    bool collected_ = false, landed_ = false, bounced_ = false, busy_ = false;
};

class Item_Gold : public Pickup {
  public:
    int GETGOLD = 10;
    Item_Gold();

  protected:
    Launch launch() override;
    bool Collect() override;
};

class Item_Gem : public Pickup {
  public:
    int GETGEM = 10;
    Item_Gem();

  protected:
    Launch launch() override;
    bool Collect() override;
};

class Item_Material : public Pickup {
  public:
    int MATERIAL_INDEX = 0;
    bool NotMove = false;
    Item_Material();

  protected:
    Launch launch() override;
    bool Collect() override;
};

class Item_Material_Coin : public Pickup {
  public:
    int MATERIAL_INDEX = 0;
    int MATERIAL_NUMBER = 0;
    Item_Material_Coin();

  protected:
    Launch launch() override;
    bool Collect() override;
};

// A lobby chest: bursts into MIN..MAX material pickups of its index, and sometimes gems.
class Item_Mat_Chest : public Pickup {
  public:
    int MATERIAL_INDEX = 0;
    int MIN = 1, MAX = 1;
    int GemDrop_Max = 1;
    Item_Mat_Chest();

  protected:
    Launch launch() override;
    bool Collect() override;
};

class Item_Scroll : public Pickup {
  public:
    int WEAPON_INDEX = 0;
    float Auto_Time = 1;
    Item_Scroll();

  protected:
    Launch launch() override;
    bool Collect() override;
};

// A weapon: collected only while the inventory has a free slot; refused, it stays where it lies.
class Item_Weapon : public Pickup {
  public:
    std::vector<eng::Ref<eng::Object>> StarOb;  // by star
    std::vector<eng::Ref<eng::Object>> GunOb;   // by weapon key
    int MATERIAL_INDEX = 0;                     // the weapon key
    // The template's own look for a key and star, when it draws the weapon by name rather than
    // with one object per key.
    std::function<void(eng::Object&, int key, int star)> Set_Look;
    Item_Weapon();
    void Set_Material(int weapon_key);

  protected:
    Launch launch() override;
    bool Collect() override;

  private:
    bool refused_ = false;
};

// Only flies out; what it is for is the scene's.
class Item_Chest : public Pickup {
  protected:
    Launch launch() override;
    bool Collect() override { return false; }
};

// A bone that flies off a zombie; it credits nothing.
class Item_Zombie_Bone : public eng::Component {
  public:
    float Speed = 50;
    float x_ = 0, y_ = 0;
    void start() override;
};

// Pulls its object toward the object "PlayerPos" once it enters a trigger tagged "Mag" (or from the
// start with EVERY_MAG): each frame it covers the fraction `timer` of the distance left.
class mag : public eng::Component {
  public:
    float timer = 0.1f;
    bool magnet = false;
    eng::Ref<eng::Object> playerob;
    eng::Vec2 pos{};
    bool EVERY_MAG = false;
    void start() override;
    void update() override;
    void on_trigger_enter(eng::Collider& other) override;
};

}  // namespace items

using items::Item_Chest;
using items::Item_Gem;
using items::Item_Gold;
using items::Item_Mat_Chest;
using items::Item_Material;
using items::Item_Material_Coin;
using items::Item_Scroll;
using items::Item_Weapon;
using items::Item_Zombie_Bone;
using items::mag;
