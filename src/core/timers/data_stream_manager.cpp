/*
 * Counts down buff times and ticket refills once per frame, from update through StreamTime.
 * Starting up reads the ticket maxima from the rules, then takes the timers from the record. The
 * buff times are then worked on inside the record's own array, while the four refill timers are
 * copies held by the component. Tickets are counted and added through the lobby's wallet while the
 * lobby is loaded, and directly in the record otherwise.
 */
#include "core/timers/data_stream_manager.hpp"

#include <cmath>
#include <ctime>
#include <limits>

#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/services.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"

namespace core {

// Callers dereference LobbyLink::current straight after a true result, so the pointer test must
// stay part of the condition.
bool lobby_loaded() {
    const eng::World* w = eng::World::current_or_null();
    return LobbyLink::current && w && w->scene_name() == kLobbyScene;
}

}  // namespace core

namespace {

using core::TicketKind;
constexpr TicketKind kKinds[] = {TicketKind::Occupation, TicketKind::Defense, TicketKind::Event,
                                 TicketKind::Raid};

DataBaseScript& rules() {
    if (DataBaseScript* r = DataBaseScript::instance.get()) return *r;
    throw std::runtime_error("the ticket timers need the rules (DataBaseScript), which are not standing");
}

// Returns a reference so that StreamTime can both read and raise the count. Raid leaves the switch
// and takes the final return, which gives the function a result on each path.
int& record_tickets(core::GameData& g, TicketKind kind) {
    switch (kind) {
        case TicketKind::Occupation:
            return g.OccupationTicket;
        case TicketKind::Defense:
            return g.DefenseTicket;
        case TicketKind::Event:
            return g.EventTicket;
        case TicketKind::Raid:
            break;
    }
    return g.RaidTicket;
}

// Asked anew at each refill, unlike the maxima, so a changed refill time applies from the next
// ticket on.
float full_refill_time(TicketKind kind) {
    DataBaseScript& r = rules();
    switch (kind) {
        case TicketKind::Occupation:
            return float(r.Max_Occupation_Time());
        case TicketKind::Defense:
            return float(r.Max_Defense_Time());
        case TicketKind::Event:
            return float(r.Max_Event_Time());
        case TicketKind::Raid:
            break;
    }
    return float(r.Max_Raid_Time());
}

}  // namespace

void DataStreamManager::awake() {
    if (!instance) instance = this;
}

void DataStreamManager::start() {
    Added_Playtime = 0;
    SetTimeData_Research_data();
    Take_Record_Timers();
    started_ = true;
}

void DataStreamManager::Take_Record_Timers() {
    GetFirstData();
    GetBuffData();
}

// Keeps copies of the maxima. A maximum that changes in the rules has no effect on the refills
// until this runs again.
void DataStreamManager::SetTimeData_Research_data() {
    DataBaseScript& r = rules();
    max_occupation_ticket_ins = r.Max_Occupation_Ticekt();
    max_defense_ticket_ins = r.Max_Defense_Ticekt();
    max_raidticket_ins = r.Max_Raid_Ticekt();
    max_event_ticket_ins = r.Max_Event_Ticekt();
}

void DataStreamManager::GetFirstData() {
    core::GameData* g = DataManager::Instance().gameData.get();
    if (!g) return;  // reset: the timers stand until the record is made again
    Time_occupation_T = g->OccupationTime;
    Time_defense_T = g->DefenseTime;
    Time_event_T = g->EventTime;
    Time_raid_T = g->RaidTime;
}

// Rebuilds the flags from the times: a slot loaded with 12 seconds becomes active, one at 0 stays
// off. StreamTime skips slots whose flag is false, so writing a time alone does not start a
// countdown.
void DataStreamManager::GetBuffData() {
    core::GameData* g = DataManager::Instance().gameData.get();
    BuffBool = {};
    if (!g) {
        TimeBuff.unlink();
        return;
    }
    TimeBuff.link(g->LastTime_Buff);
    for (std::size_t i = 0; i < kBuffs; ++i) BuffBool[i] = TimeBuff[i] > 0;
}

float& DataStreamManager::refill_timer(TicketKind kind) {
    switch (kind) {
        case TicketKind::Occupation:
            return Time_occupation_T;
        case TicketKind::Defense:
            return Time_defense_T;
        case TicketKind::Event:
            return Time_event_T;
        case TicketKind::Raid:
            break;
    }
    return Time_raid_T;
}

int DataStreamManager::max_of(TicketKind kind) const {
    switch (kind) {
        case TicketKind::Occupation:
            return max_occupation_ticket_ins;
        case TicketKind::Defense:
            return max_defense_ticket_ins;
        case TicketKind::Event:
            return max_event_ticket_ins;
        case TicketKind::Raid:
            break;
    }
    return max_raidticket_ins;
}

void DataStreamManager::StreamTime() {
    // Between a reset and the next first run there is no record: nothing to count.
    core::GameData* g = DataManager::Instance().gameData.get();
    if (!g) return;
    // Compares addresses, not contents. It must come before the countdown, or this frame's time
    // would be taken off timers belonging to the previous record.
    if (!TimeBuff.linked_to(g->LastTime_Buff)) Take_Record_Timers();  // a record put in place behind our back

    const float dt = float(world().time().delta);
    Added_Playtime += dt;

    for (std::size_t i = 0; i < kBuffs; ++i) {
        if (!BuffBool[i]) continue;
        float& t = TimeBuff[i];
        // With 0.01 s left and a frame of 0.016 s the slot drops to -0.006; the next frame sets it
        // to exactly 0, clears the flag and redraws the buttons if the lobby is there.
        if (t > 0) {
            t -= dt;  // may go below 0; the slot ends on the next frame
        } else {
            t = 0;
            BuffBool[i] = false;
            if (core::lobby_loaded()) core::LobbyLink::current->Check_Video_Btn();
        }
    }

    for (TicketKind kind : kKinds) {
        const bool lobby = core::lobby_loaded();
        // In the lobby the wallet holds the live count; elsewhere the record does.
        const int have = lobby ? core::LobbyLink::current->Now_Ticket(kind) : record_tickets(*g, kind);
        // The timer keeps its remainder: full with 120 s left, it goes on from 120 once a ticket
        // is spent.
        if (have >= max_of(kind)) continue;  // at the maximum the timer stands still
        float& timer = refill_timer(kind);
        if (timer > 0) {
            timer -= dt;
            continue;
        }
        // Restarts from the full time without carrying over any overshoot, so a kind gains at most
        // one ticket per frame.
        timer = full_refill_time(kind);
        if (lobby) {
            core::LobbyLink::current->Plus_Ticket(kind);
            core::LobbyLink::current->PlayerData_Save();
        } else {
            int& count = record_tickets(*g, kind);
            if (count < std::numeric_limits<int>::max()) ++count;
        }
    }
}

// Leaves the timer alone when the preference is missing or unparsable, or when the saved time is
// less than a second ago or in the future. The result may be negative: 300 s left minus 1000 s
// gives -700, for which StreamTime grants a single ticket and restarts the full time.
void DataStreamManager::GetTimeDiff() {
    const std::string saved = core::prefs().get_string("TIME_SAVE");
    std::tm tm{};
    if (saved.empty() || !strptime(saved.c_str(), "%Y-%m-%d %H:%M:%S", &tm)) return;
    const std::time_t then = timegm(&tm);
    const double elapsed = std::difftime(std::time(nullptr), then);
    if (elapsed < 1) return;
    const double whole = std::floor(elapsed);
    Time_raid_T -= float(whole);
    eng::log::info("시간감소:{}", static_cast<long long>(whole));
}

void DataStreamManager::AddedRaidTime(int seconds) { Time_raid_T -= float(seconds); }
