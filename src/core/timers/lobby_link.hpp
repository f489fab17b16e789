#pragma once
// What the timers need of the lobby while it is the loaded scene: the live wallet's ticket counts,
// its save, and the options panel's redraw of the buff and video buttons. The lobby sets `current`
// when it wakes and clears it when it dies; with no lobby the timers work on the record.
#include <string_view>

namespace core {

// Ticket kinds, in the order the timers refill them.
enum class TicketKind { Occupation = 0, Defense = 1, Event = 2, Raid = 3 };

class LobbyLink {
  public:
    inline static LobbyLink* current = nullptr;

    virtual int Now_Ticket(TicketKind kind) const = 0;  // the wallet's count
    virtual void Plus_Ticket(TicketKind kind) = 0;      // one more in the wallet
    virtual void PlayerData_Save() = 0;                 // wallet into the record, then save
    virtual void Check_Video_Btn() = 0;                 // redraw the buff and video buttons

  protected:
    ~LobbyLink() = default;
};

inline constexpr std::string_view kLobbyScene = "GamePlay";

// The lobby is the loaded scene and has linked itself.
bool lobby_loaded();

}  // namespace core
