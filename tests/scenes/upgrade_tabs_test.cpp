// The hero, weapon, base and craft tabs as built: every ability page holds one currency, and with a
// full record no name, value or price on them (nor the top bar's chips) is cut short.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"
#include "engine/text.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "progression/rows/hero_rows.hpp"
#include "progression/weapons/game_script_ui_weapon.hpp"
#include "real_lobby.hpp"
#include "scenes/kit/kit.hpp"
#include "ui/label.hpp"

using UI = GameScript_UI;

namespace {

class UpgradeTabs : public lobbytest::RealLobby {
  protected:
    static UI& ui() { return screen(); }

    // Materials 0..9 pay the extra hits together: one currency for the page.
    static int currency(int ability) {
        const int code = DataBaseScript::instance->Get_Type_Ability_Need_Index(ability);
        return code >= 100 && code <= 109 ? 100 : code;
    }

    // The shown labels under `root` whose text did not fit, by text.
    static std::vector<std::string> cut_texts(eng::Object& root) {
        std::vector<std::string> cut;
        root.each([&](eng::Object& o) {
            const auto* l = o.get<ui::Label>();
            if (!l || l->text.empty() || !o.active()) return;
            if (l->layout().elided) cut.push_back(l->text);
        });
        return cut;
    }
};

TEST_F(UpgradeTabs, EachAbilityPageHoldsOneCurrencyWithItsIcon) {
    std::set<int> seen;
    ASSERT_EQ(ui().UI_1_1_IN.size(), 6u);
    for (std::size_t page = 0; page < ui().UI_1_1_IN.size(); ++page) {
        std::set<int> currencies;
        std::set<std::string> icons;
        ui().UI_1_1_IN[page]->each([&](eng::Object& o) {
            const auto* row = o.get<Btn_1_Ability>();
            if (!row) return;
            EXPECT_TRUE(seen.insert(row->Numb).second) << "ability " << row->Numb << " on two pages";
            currencies.insert(currency(row->Numb));
            // The extra hits each show their own material: one family of icons.
            const std::string icon = row->Btn_Upgrade->need<kit::PriceTag>().icon->sprite;
            icons.insert(currency(row->Numb) == 100 ? icon.substr(0, 2) : icon);
        });
        EXPECT_EQ(currencies.size(), 1u) << "page " << page;
        EXPECT_EQ(icons.size(), 1u) << "page " << page;
    }
    // Every ability is on a page: 0..32 and 40..47, the rest are empty slots.
    EXPECT_EQ(seen.size(), 33u + 8u);
    EXPECT_TRUE(seen.count(7) && seen.count(9) && seen.count(47));
}

TEST_F(UpgradeTabs, NoTextIsCutWithAFullRecord) {
    auto& r = core::record();
    r.playerLevel = 60;
    for (int a = 0; a < 82; ++a) r.Accessories_Lv.at(std::size_t(a)) = 20;
    for (int s = 0; s < 8; ++s) r.Skill_Lv.at(std::size_t(s)) = 50;
    for (int s = 0; s < 4; ++s) r.Skill_Unlock.at(std::size_t(s)) = true;
    r.Weapon_Equiped.at(0) = 44;
    r.Weapon_Equiped_Plus.at(0) = 10;
    r.Weapon_Equiped_Sp.at(0) = 14;  // the longest special option in English
    GameScript_QVN& w = wallet();
    w.LV = 60;
    w.GOLD = GameScript_QVN::kGoldCap;
    w.GOLD_ADDED = 123'456'789'012.0;
    w.GEM = 99'999;
    w.SetUI_Material();
    EXPECT_EQ(cut_texts(*w.OB_GOLD_ADDED), std::vector<std::string>{});

    struct Page {
        int panel;
        int UI::*state;
        int sub;
    };
    const Page pages[] = {{UI::Hero, &UI::UI_1_IN_STATE, 0},
                          {UI::Hero, &UI::UI_1_IN_STATE, 1},
                          {UI::Hero, &UI::UI_1_IN_STATE, 2},
                          {UI::Weapon, nullptr, 0},
                          {UI::Base, nullptr, 0},
                          {UI::Craft, nullptr, 0}};
    for (const Page& p : pages) {
        ui().selectbot(p.panel);
        if (p.state) {
            ui().*p.state = p.sub;
            ui().SetUI_1();
        }
        ui().UI_ONOFF();
        run(0.2);
        EXPECT_EQ(cut_texts(*ui().UI_1[std::size_t(p.panel)]), std::vector<std::string>{})
            << "panel " << p.panel << " page " << p.sub;
    }
    // The weapon card's special option reads at its full size, not squeezed beside the lock.
    ui().selectbot(UI::Weapon);
    run(0.2);
    const ui::Label& option = *GameScript_UI_Weapon::instance->Label_Weapon_Ability[4];
    ASSERT_EQ(option.text, DataBaseScript::instance->Get_String_Sp_By_Num(14));
    EXPECT_EQ(option.layout().size, option.font_size);
}

}  // namespace
