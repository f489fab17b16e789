#pragma once
// Lets time pass for the player while the game runs: counts down the twenty timed buffs and
// refills the four kinds of battle tickets one at a time up to their maxima. Time the game was
// closed is not credited. It never saves: the buff times live in the record itself.
//
// Buff slots: 0 gold bonus, 1 automatic skills, 2 automatic pick-up, 11..15 cool-downs of the gem,
// gold, key, skin and material videos, 16 cool-down of the lobby gem video.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "core/timers/lobby_link.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"

namespace core {

// The seconds left per buff slot. Once the timers have started this is the record's LastTime_Buff
// array itself, so every change is at once a change of the record; before (or with no record) it
// is an array of its own. Indexing out of range throws.
class BuffTimes {
  public:
    static constexpr std::size_t kSize = 20;
    using Array = std::array<float, kSize>;

    BuffTimes() = default;
    BuffTimes(const BuffTimes&) = delete;
    BuffTimes& operator=(const BuffTimes&) = delete;

    float& at(std::size_t i) { return data().at(i); }
    float at(std::size_t i) const { return data().at(i); }
    float& operator[](std::size_t i) { return at(i); }
    float operator[](std::size_t i) const { return at(i); }
    static constexpr std::size_t size() { return kSize; }
    Array& data() { return linked_ ? *linked_ : own_; }
    const Array& data() const { return linked_ ? *linked_ : own_; }
    bool linked_to(const Array& a) const { return linked_ == &a; }

    void link(Array& record_array) { linked_ = &record_array; }
    void unlink() {
        linked_ = nullptr;
        own_ = {};
    }

  private:
    Array* linked_ = nullptr;
    Array own_{};
};

}  // namespace core

class DataStreamManager : public eng::Component {
  public:
    inline static eng::Ref<DataStreamManager> instance;
    static constexpr std::size_t kBuffs = core::BuffTimes::kSize;

    float Added_Playtime = 0;
    core::BuffTimes TimeBuff;
    std::array<bool, kBuffs> BuffBool{};
    float Time_occupation_T = 0, Time_defense_T = 0, Time_event_T = 0, Time_raid_T = 0;
    int max_occupation_ticket_ins = 0, max_defense_ticket_ins = 0, max_raidticket_ins = 0,
        max_event_ticket_ins = 0;

    void awake() override;
    void start() override;
    void update() override { StreamTime(); }

    void StreamTime();
    void SetTimeData_Research_data();
    void GetFirstData();
    void GetBuffData();
    // Test routines that nothing in the game calls: the time since the preference "TIME_SAVE" (a
    // "YYYY-MM-DD HH:MM:SS" UTC time) taken off the raid refill, and seconds taken off it directly.
    void GetTimeDiff();
    void AddedRaidTime(int seconds);

    // Takes the refill timers and the buffs from the record in use: at start, and whenever the
    // record is replaced (cloud load, reset), so that the next save does not write old timers over
    // the new record. With no record the buffs fall back to an array of their own.
    void Take_Record_Timers();

    float& refill_timer(core::TicketKind kind);

  private:
    int max_of(core::TicketKind kind) const;
    bool started_ = false;
};
