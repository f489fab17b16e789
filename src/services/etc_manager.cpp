/*
 * Publishes the manager that woke last and passes non-empty addresses to the platform's launcher.
 */
#include "services/etc_manager.hpp"

#include "platform/link.hpp"

void Etc_Manager::awake() { instance = this; }

bool Etc_Manager::Open(const std::string& url) {
    if (url.empty()) return false;
    return plat::open_link(url);
}
