// The results of the skin screen's four mixes. The spare copies are already taken when these run;
// each draws its skins, grants them one by one, saves, closes the panel and shows them on a sheet.
#include "core/messages.hpp"
#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/services.hpp"
#include "engine/world.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "platform/pref_store.hpp"
#include "progression/sheets/result_sheets.hpp"
#include "progression/shop/shop_script.hpp"
#include "progression/skins/skin_mix.hpp"

namespace {

constexpr int kMix5 = 5, kMix11 = 11, kMix55 = 55;

// A sheet field the scene left empty falls back to the game's own template for it.
const eng::Template& or_default(const eng::Template& set, const eng::Template& fallback) {
    return set ? set : fallback;
}

skins::MixResult draw(int grade, int count, bool roll) {
    return skins::draw_results(core::record(), *DataBaseScript::instance, grade, count, roll);
}

void after_grants() {
    if (GameScript_QVN* w = GameScript_QVN::instance.get()) w->PlayerData_Save();
    Shop_Script::Close_Panel();
}

}  // namespace

void Shop_Script::BUY_SKIN_MIX(int STAR_NUMB_, int SUCCESS_) {
    // The grade handed in already carries the success step.
    const int id = draw(STAR_NUMB_, 1, false).ids.front();
    after_grants();
    const auto& t = sheets::templates();
    eng::Object& sheet = Make_Sheet(SUCCESS_ != 0 ? or_default(OB_SKIN_MIX_SUCCESS, t.Draw_Weapon_Success)
                                                  : or_default(OB_SKIN_MIX, t.Draw_Weapon));
    sheet.send(msg::SetWeapon, id);
    Refresh_Hero();
    Save_Cloud();
}

void Shop_Script::BUY_SKIN_MIX_5X(int STAR_NUMB_) {
    const skins::MixResult got = draw(STAR_NUMB_, kMix5, true);
    after_grants();
    eng::Object& sheet = Make_Sheet(or_default(OB_SKIN_MIX_5X, sheets::templates().Draw_Weapon_5X_MIX));
    sheet.send(msg::SetWeapon_5x, got.ids);
    sheet.send(msg::Set_Skin_Great, got.great);
    Refresh_Hero();
    Save_Cloud();
}

void Shop_Script::BUY_SKIN_MIX_11X(int STAR_NUMB_) {
    const skins::MixResult got = draw(STAR_NUMB_, kMix11, true);
    after_grants();
    eng::Object& sheet = Make_Sheet(or_default(OB_SKIN_MIX_11X, sheets::templates().Draw_Weapon_11X_MIX));
    sheet.send(msg::SetWeapon_5x, got.ids);
    sheet.send(msg::Set_Skin_Great, got.great);
    Refresh_Hero();
    Save_Cloud();
}

void Shop_Script::BUY_SKIN_MIX_55X(int STAR_NUMB_) {
    const skins::MixResult got = draw(STAR_NUMB_, kMix55, true);
    after_grants();
    const auto& t = sheets::templates();
    // The fast sheet is the options panel's choice for the big mix.
    if (core::prefs().get_int("DRAW_OPTION") != 0) {
        Make_Sheet(or_default(OB_SKIN_MIX_55X_FAST, t.Mix_Skin_55X_Fast)).send(msg::SetWeapon_220x, got.ids);
    } else {
        Make_Sheet(or_default(OB_SKIN_MIX_55X, t.Draw_Weapon_50X_Mix)).send(msg::SetWeapon_50x, got.ids);
    }
    Refresh_Hero();
    Save_Cloud();
}
