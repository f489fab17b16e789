/*
 * Gathers the scene builders of the game into one call that fills a world. Most calls hand the
 * world to a module, which adds its own scenes to it. The lobby's tabs take no world: they
 * register themselves first, and the lobby scene is added after them as the last step.
 */
#include "scenes/all_scenes.hpp"

#include "scenes/battle/battle_scene.hpp"
#include "scenes/battle/shots.hpp"
#include "scenes/boot.hpp"
#include "scenes/figures/hero_figure.hpp"
#include "scenes/figures/map_gallery.hpp"
#include "scenes/figures/raid_figure.hpp"
#include "scenes/figures/robot_figure.hpp"
#include "scenes/figures/zombie_figure.hpp"
#include "scenes/kit_gallery.hpp"
#include "scenes/lobby/base_tab.hpp"
#include "scenes/lobby/comic_scene.hpp"
#include "scenes/lobby/craft_tab.hpp"
#include "scenes/lobby/hero_tab.hpp"
#include "scenes/lobby/lobby_scene.hpp"
#include "scenes/lobby/popups.hpp"
#include "scenes/lobby/quest_tab.hpp"
#include "scenes/lobby/sheets.hpp"
#include "scenes/lobby/shop_tab.hpp"
#include "scenes/lobby/skin_tab.hpp"
#include "scenes/lobby/weapon_tab.hpp"
#include "scenes/services/ads_screens.hpp"
#include "scenes/services/consent_scene.hpp"
#include "scenes/services/services_ui.hpp"
#include "scenes/side/side_scenes.hpp"

namespace scenes {

void add_all(eng::World& world) {
    add_kit_gallery(world);
    lobby::add_popups_scene(world);
    lobby::add_sheets_gallery(world);
    add_boot_scenes(world);
    add_consent_scene(world);
    add_sheet_scene(world);
    add_comic_scene(world);
    add_raid_scene(world);
    add_gear_scene(world);
    add_hero_gallery(world);
    add_zombie_gallery(world);
    add_map_scenes(world);
    add_shots_gallery(world);
    add_services_scenes(world);
    add_ads_scenes(world);
    add_battle_scene(world);
    add_side_scenes(world);
    // The tab registrations stand together ahead of add_lobby_scene. Put a new tab in this group,
    // so that it is registered by the time the lobby scene is added.
    lobby::register_base_tab();
    lobby::register_weapon_tab();
    lobby::register_hero_tab();
    lobby::register_craft_tab();
    lobby::register_skin_and_book_tabs();
    lobby::register_shop_tab();
    lobby::register_quest_tab();
    lobby::add_lobby_scene(world);
}

}  // namespace scenes
