/*
 * Each function looks its singleton manager up afresh and forwards a single call to it, so no
 * manager pointer is kept between calls.
 */
#include "battle/hunting/neighbours.hpp"

#include "core/messages.hpp"
#include "engine/world.hpp"
#include "lobby/effect_manager.hpp"
#include "services/bgm_manager.hpp"
#include "services/social_manager.hpp"

namespace battle_links {

void set_lobby_music() {
    if (auto* bgm = BGM_MANAGER::instance.get()) bgm->SetBgm();
}

void rank(int board, int score) {
    if (auto* social = SocialManager::instance.get()) social->RankEnd(board, score);
}

void achieve(int n) {
    if (auto* social = SocialManager::instance.get()) social->AchieveEnd(n);
}

void play_success(int clip) {
    if (auto* fx = EffectManager::instance.get()) fx->AudioPlay_Success(clip);
}

void show_blueprint(eng::World& world, int weapon) {
    auto* fx = EffectManager::instance.get();
    // An unset popup template drops the message just as a missing manager does, so instantiate
    // never receives an empty template.
    if (!fx || !fx->SystemMessageOb_Weapon_BluePrint_Hunting) return;
    world.instantiate(fx->SystemMessageOb_Weapon_BluePrint_Hunting).send(msg::GetNum_, weapon);
}

}  // namespace battle_links
