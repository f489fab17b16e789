// Every screen in every language: the lobby with each tab and sub-tab, the result popups and sheets,
// the battle's screens and the side and service scenes. A screen fails on a text cell left empty, a
// character that no font can draw, a label whose text leaves its box or is cut short, and a label
// drawn smaller than 12 canvas pixels. Only layouts are asked; nothing is rasterised.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver.hpp"
#include "app/game.hpp"
#include "app/script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/text/text_ids.hpp"
#include "engine/log.hpp"
#include "engine/text.hpp"
#include "engine/world.hpp"
#include "platform/pref_store.hpp"
#include "ui/button.hpp"
#include "ui/canvas.hpp"
#include "ui/label.hpp"
#include "ui/pointer.hpp"

namespace {

constexpr float kSmallest = 12;  // canvas pixels
constexpr float kSlack = 0.5f;   // canvas pixels a text may pass its box by rounding
const char* const kColumns[] = {"EN", "KO", "JP", "CN", "TI", "IN", "RU", "VI", "PO", "GE"};
// The first run takes the language from the device's, by these names.
const char* const kSystemNames[] = {"English",    "Korean",  "Japanese",   "Chinese",    "Thai",
                                    "Indonesian", "Russian", "Vietnamese", "Portuguese", "German"};

// Scenes a player can reach besides the lobby and the battle, each looked at as it opens. The
// galleries of the developers' tools are left out, bar the two that open every popup and sheet.
const char* const kScenes[] = {"0_Logo",
                               "GDPR_DROVIKA",
                               "1_AD",
                               "2_Loading",
                               "3_Comic",
                               "4_Loading_tohunting",
                               "Reward_Log",
                               "Cross_Promotion",
                               "Ads_Video",
                               "Ads_Interstitial",
                               "Services_SignIn",
                               "Services_Leaderboards",
                               "Services_Achievements",
                               "Services_SavedGames",
                               "Services_Unlock",
                               "GDPR_Old",
                               "Comic_Book",
                               "Comic_Timed",
                               "3_Lobby",
                               "7_Select"};

class Screens : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        eng::log::reset_errors();
        driver_ = std::make_unique<app::Driver>(app::DriverOptions{}, out_);
    }
    void TearDown() override {
        driver_.reset();
        eng::log::reset_errors();
    }

    void run(const std::string& script) {
        for (const app::ScriptLine& line : app::parse_script(script)) {
            try {
                driver_->execute(line);
            } catch (const std::exception& e) {
                fault(fmt::format("{}: {}", line.text, e.what()));
                return;
            }
            for (const std::string& e : eng::log::unexpected_errors()) fault("the game logged: " + e);
            eng::log::reset_errors();
        }
    }
    eng::World& world() { return driver_->game().world(); }

    // One line per fault, told once with the first screen that shows it.
    void fault(const std::string& what, const std::string& where = "") {
        if (seen_.insert(what).second) faults_.push_back(where.empty() ? what : where + ": " + what);
    }

    // Whether a label is a caption of the galleries' own buttons (developers' words).
    static bool gallery_caption(const ui::Label& l) {
        for (const eng::Object* o = &l.object(); o; o = o->parent())
            for (auto& c : o->components())
                if (auto* b = dynamic_cast<const ui::Bound*>(c.get()))
                    if (b->bound_handler() == "Popups_Open" || b->bound_handler() == "Sheets_Open")
                        return true;
        return false;
    }

    // Looks at every label on screen now.
    void look(const std::string& where) {
        auto& fonts = world().service<eng::Fonts>();
        ++screens_;
        for (const ui::Visit& v : world().service<ui::Layer>().visit()) {
            auto* label = dynamic_cast<ui::Label*>(v.widget);
            if (!label || label->text.empty() || label->final_alpha() <= 0.01f) continue;
            // Rows scrolled out of a list's view are looked at too: a scroll brings them in.
            if (gallery_caption(*label)) continue;
            const eng::Rect r = label->rect();
            const std::string plain = eng::strip_marks(label->text);
            const std::string name = fmt::format("\"{}\"", plain.substr(0, 60));
            if (const std::string none = fonts.missing(label->font, plain); !none.empty())
                fault(fmt::format("{}: no font draws '{}'", name, none), where);
            const eng::TextLayout& l = label->layout();
            const float zoom =
                label->size.y > 0 ? r.h / label->size.y : std::abs(label->object().lossy_scale().y);
            if (l.elided) fault(name + " is cut short", where);
            if (label->size.x > 0 && l.extent.x > label->size.x + kSlack)
                fault(fmt::format("{} is {:.0f} px wide in a box of {:.0f}", name, l.extent.x, label->size.x),
                      where);
            // Lines stand taller than their letters by the font's leading, which may pass the box.
            const float ink = l.extent.y - std::max(0.f, l.line_height - l.size);
            if (label->size.y > 0 && ink > label->size.y + kSlack)
                fault(fmt::format("{} is {:.0f} px tall in a box of {:.0f}", name, ink, label->size.y),
                      where);
            if (!fixed_text(plain))
                for (const std::string& w : words_of(plain))
                    if (!table_words_.count(w))
                        fault(fmt::format("{}: '{}' comes from no text of the language", name, w), where);
            if (l.size * zoom < kSmallest - 0.01f)
                fault(fmt::format("{} is drawn at {:.1f} px", name, l.size * zoom), where);
        }
    }

    struct Tab {
        std::string handler;
        int number;
        auto operator<=>(const Tab&) const = default;
    };
    std::set<Tab> tabs_shown() {
        std::set<Tab> out;
        auto& pointer = world().service<ui::Pointer>();
        for (const ui::Visit& v : world().service<ui::Layer>().visit()) {
            eng::Object& o = v.widget->object();
            if (!o.get<ui::TabMark>() || !pointer.reachable(*v.widget)) continue;
            for (auto& c : o.components())
                if (auto* b = dynamic_cast<ui::Bound*>(c.get()); b && b->bound_enabled())
                    out.insert({std::string(b->bound_handler()), b->bound_number()});
        }
        return out;
    }

    // Goes through each sub-tab that is shown and not one of the rows above, and into its pages.
    void walk_tabs(const std::string& where, const std::set<Tab>& above, int depth = 0) {
        const std::set<Tab> here = tabs_shown();
        std::set<Tab> known = above;
        known.insert(here.begin(), here.end());
        for (const Tab& t : here) {
            if (above.count(t)) continue;
            if (!tabs_shown().count(t)) continue;  // an earlier tab's page hid it
            run(fmt::format("tap {} {}\nwait 0.2\n", t.handler, t.number));
            const std::string at = fmt::format("{} > {} {}", where, t.handler, t.number);
            look(at);
            if (depth < 3) walk_tabs(at, known, depth + 1);
        }
    }

    // Texts that the game shows as they stand in every language, digits aside: the banner type,
    // entry numbers, the name before signing in, a duplicate blueprint, the user id.
    static bool fixed_text(const std::string& text) {
        std::string shape;
        for (char c : text)
            if (!(c >= '0' && c <= '9'))
                shape += c;
            else if (shape.empty() || shape.back() != '#')
                shape += '#';
        for (const char* fixed : {"TYPE #", "No.#", "HUNTER", "WHITE PAPER", "#Player"})
            if (shape == fixed) return true;
        return false;
    }

    // Words in Latin letters, two or more, in lower case. One on screen that no text of the
    // player's language holds was written into the code (or its row is not translated).
    static std::vector<std::string> words_of(const std::string& text) {
        std::vector<std::string> out;
        std::string w;
        for (std::size_t i = 0; i <= text.size(); ++i) {
            const char c = i < text.size() ? text[i] : ' ';
            if (std::isalpha(static_cast<unsigned char>(c))) {
                w += char(std::tolower(static_cast<unsigned char>(c)));
                continue;
            }
            if (w.size() >= 2) out.push_back(w);
            w.clear();
        }
        return out;
    }

    void empty_cells(int language) {
        const DataTableManager& tables = DataTableManager::Instance();
        auto check = [&](const char* name, const auto& table) {
            for (const auto& [key, row] : table) {
                if (!row.EN.empty() && row.column(language).empty())
                    fault(fmt::format("{} {} has no {} text", name, key, kColumns[language]));
                // The language picker names each language in its own column.
                const bool own_names = name == std::string("Language") &&
                                       key >= text::ui::kLanguageNameFirst &&
                                       key <= text::ui::kLanguageNameLast;
                // An empty cell shows English, which that check already tells.
                const int shown = row.column(language).empty() ? 0 : language;
                for (int c = 0; c < 10; ++c)
                    if (own_names || c == shown)
                        for (const std::string& w : words_of(row.column(c))) table_words_.insert(w);
            }
        };
        check("Language", tables.refLanguage);
        check("Language2", tables.refInforText);
        check("Zombie_Name", tables.refDataText);
        check("Weapon_Name", tables.refWeaponName);
        check("SkinName", tables.refSkinName);
    }

    bool button_shown(const std::string& handler, int number = -1) {
        auto& pointer = world().service<ui::Pointer>();
        for (const ui::Visit& v : world().service<ui::Layer>().visit())
            for (auto& c : v.widget->object().components())
                if (auto* b = dynamic_cast<ui::Bound*>(c.get()))
                    if (b->bound_handler() == handler && (number < 0 || b->bound_number() == number) &&
                        b->bound_enabled() && pointer.reachable(*v.widget))
                        return true;
        return false;
    }

    void open_scene(const std::string& name, double wait = 0.4) {
        world().load_scene(name);
        run(fmt::format("wait {}\n", wait));
    }

    // Opens each popup of the popup gallery in turn, looks, and closes it.
    void popups() {
        open_scene("Popups");
        for (int n = 0; button_shown("Popups_Open", n); ++n) {
            run(fmt::format("tap Popups_Open {}\nwait 0.8\n", n));
            look(fmt::format("popup {}", n));
            for (int i = 0; i < 3 && !button_shown("Popups_Open", n + 1); ++i)
                run(button_shown("DesThis") ? "tap DesThis\nwait 0.3\n" : "key back\nwait 0.3\n");
        }
    }

    // Opens each result sheet, skips its reveal, looks, and closes it.
    void sheets() {
        open_scene("Sheets");
        for (int n = 0; button_shown("Sheets_Open", n); ++n) {
            run(fmt::format("tap Sheets_Open {}\nwait 0.5\n", n));
            if (button_shown("Skip_Reveal")) run("tap Skip_Reveal\nwait 0.3\n");
            look(fmt::format("sheet {}", n));
            for (int i = 0; i < 3 && !button_shown("Sheets_Open", n + 1); ++i)
                run(button_shown("Desthis") ? "tap Desthis\nwait 0.3\n" : "key back\nwait 0.3\n");
        }
    }

    // Each mode's start screen and fight; the hunting fight also paused and given up.
    void battles() {
        for (int mode = 0; mode < 4; ++mode) {
            driver_->game().prefs().set_int("MODE", mode);
            driver_->game().prefs().set_int("STAGE", 1);
            world().load_scene("4_Loading_tohunting");
            run("until scene Battle within 6\nwait 0.3\n");
            const std::string where = fmt::format("battle mode {}", mode);
            look(where + " start");
            run("wait 4\n");
            look(where);
            if (mode != 0) continue;
            run("until button topause within 8\ntap topause\nwait 0.3\n");
            look(where + " paused");
            run("tap togiveup\nuntil button toexit within 6\nwait 0.5\n");
            look(where + " game over");
        }
    }

    void new_player(int language);

    std::string report() const {
        std::string out = fmt::format("{} faults over {} screens\n", faults_.size(), screens_);
        for (std::size_t i = 0; i < faults_.size() && i < 200; ++i) out += "  " + faults_[i] + "\n";
        return out;
    }

    std::ostringstream out_;
    std::unique_ptr<app::Driver> driver_;
    std::vector<std::string> faults_;
    std::set<std::string> seen_;
    int screens_ = 0;
    int language_ = 0;
    std::set<std::string> table_words_;
};

// A player far enough on to have every tab, gate and mode open.
std::string prefs_for(int language) {
    return fmt::format(
        "setting system_language \"{}\"\npref Language {}\npref Tutorial 1\npref autooff 1\npref Review_View "
        "1\n"
        "set playerLevel 40\nset gold 900000\nset gem 5000\nset sp 20\n"
        "set Friend_Unlock[0] 1\nset Friend_Unlock[1] 1\nset Weapon_Equiped[0] 21\n",
        kSystemNames[language], language);
}

// A new player: the lobby with what is open at level 0, and the consent screen of the first start
// in a country that asks for it, with its panels.
void Screens::new_player(int language) {
    driver_ = std::make_unique<app::Driver>(app::DriverOptions{}, out_);
    run(
        fmt::format("setting system_language \"{}\"\nsetting country \"DE\"\nstart\n"
                    "until scene GDPR_DROVIKA within 8\nwait 0.5\n",
                    kSystemNames[language]));
    look("consent");
    if (button_shown("btn_korea_check", 0)) {
        run("tap btn_korea_check 0\ntap btn_korea_check 1\nwait 0.4\n");
        look("consent, boxes ticked");
    }
    if (button_shown("toexit")) {
        run("tap toexit\nwait 0.3\n");
        look("consent, leaving");
        run("tap tox\nwait 0.3\n");
    }
    driver_ = std::make_unique<app::Driver>(app::DriverOptions{}, out_);
    run(
        fmt::format("setting system_language \"{}\"\npref Tutorial 1\nstart 2_Loading\n"
                    "until scene GamePlay within 6\nwait 0.5\n",
                    kSystemNames[language]));
    look("new lobby");
    for (int tab = 0; tab < 10; ++tab) {
        if (!button_shown("selectbot", tab)) continue;
        run(fmt::format("tap selectbot {}\nwait 0.3\n", tab));
        const std::string where = fmt::format("new lobby tab {}", tab);
        look(where);
        walk_tabs(where, {});
        run("key back\nwait 0.2\n");
    }
}

TEST_P(Screens, EveryScreenFits) {
    const int language = language_ = GetParam();
    run(prefs_for(language) + "start 2_Loading\nuntil scene GamePlay within 6\nwait 0.5\n");
    empty_cells(language);
    look("lobby");
    // The lobby opens only the fonts its language needs (the language picker, later, needs all).
    for (const std::string& file : world().service<eng::Fonts>().opened()) {
        const bool thai = file.find("Thai") != std::string::npos, cjk = file.find("CJK") != std::string::npos;
        if ((thai && language != 4) || (cjk && language >= 4) || (cjk && language == 0))
            fault(fmt::format("the lobby in {} opened {}", kColumns[language], file));
    }
    for (int tab = 0; tab < 10; ++tab) {
        run(fmt::format("tap selectbot {}\nwait 0.3\n", tab));
        const std::string where = fmt::format("lobby tab {}", tab);
        look(where);
        walk_tabs(where, {});
        run("key back\nwait 0.2\n");
    }
    // The tutorial, page by page, from the options.
    run("tap selectbot 8\nwait 0.3\ntap totutorial\nwait 0.4\n");
    for (int page = 1; page < 12; ++page) {
        look(fmt::format("tutorial page {}", page));
        if (!button_shown("toright")) break;
        run("tap toright\nwait 0.3\n");
    }
    run("tap toend\nwait 0.3\n");
    popups();
    sheets();
    battles();
    for (const char* scene : kScenes) {
        open_scene(scene, 0.3);
        look(scene);
    }
    new_player(language);
    EXPECT_TRUE(faults_.empty()) << report();
}

INSTANTIATE_TEST_SUITE_P(Languages, Screens, ::testing::Range(0, 10),
                         [](const auto& info) { return std::string(kColumns[info.param]); });

}  // namespace
