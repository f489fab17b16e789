#pragma once
// The skin and book tests open the real lobby through the shared fixture.
#include "real_lobby.hpp"

namespace skintest {
using Lobby = lobbytest::RealLobby;
}  // namespace skintest
