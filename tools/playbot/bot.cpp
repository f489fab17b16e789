#include "playbot/bot.hpp"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <stdexcept>

#include "app/game.hpp"
#include "battle/hero/player_hero_lobby.hpp"
#include "battle/hunting/game_script_hunting.hpp"
#include "battle/mission/mission_manager.hpp"
#include "core/record/data_manager.hpp"
#include "core/record/game_data.hpp"
#include "core/record/record_json.hpp"
#include "core/rules/data_base_script.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/timers/lv_manager.hpp"
#include "engine/object.hpp"
#include "engine/world.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "platform/pref_store.hpp"
#include "progression/craft/craft.hpp"
#include "ui/label.hpp"
#include "ui/scroll_list.hpp"

namespace bot {
namespace {

double real_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string clock_text(double seconds) {
    const long long s = (long long)seconds;
    return fmt::format("{:02}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60);
}

const char* const kModeNames[kModes] = {"hunting", "raid", "defense", "event"};
const int kSpeedFactors[] = {1, 2, 4, 5};  // what the speed button's settings show

// Buttons a player uses to get on: they never spend a video, a coupon or the record.
bool avoided(std::string_view handler) {
    for (const char* word :
         {"Video",   "video",      "Reward2x", "reward2x", "2x",      "5x",    "x10",    "Coupon", "coupon",
          "review",  "moregames",  "Quit",     "quit",     "Reset",   "reset", "Delete", "delete", "tosave",
          "toload",  "signin",     "Sign",     "link",     "Link",    "url",   "URL",    "Ad_",    "_ad",
          "tobreak", "tochangesp", "tolock",   "togiveup", "topause", "cloud", "Cloud"})
        if (handler.find(word) != std::string_view::npos) return true;
    return false;
}

// Handlers that spend the wallet on something that lasts.
bool is_purchase(std::string_view h) {
    for (const char* p : {"toupgrade_ability", "tolearn_skill", "toupgrade_skill", "tobuy_zombie",
                          "toupgrade_zombie", "tohire", "tobuy_drone", "todrone_upgrade", "torobot_upgrade",
                          "tobuy_base", "tocraft_material", "tocraft"})
        if (h.rfind(p, 0) == 0 && h != "tohire_on") return true;
    return false;
}

// Purchases that make the hero fight better: not a lobby zombie, a crafted material (a crafted gun
// counts once it is worn), the extra skill points or the silver's gold, drop, ticket and refill
// bonuses.
bool strengthens(std::string_view h, int n) {
    if (h.rfind("tobuy_zombie", 0) == 0 || h.rfind("toupgrade_zombie", 0) == 0 || h.rfind("tocraft", 0) == 0)
        return false;
    if (h.rfind("toupgrade_ability", 0) == 0) return n != 7 && n != 8 && !(n >= 20 && n <= 32);
    return true;
}

// Reads the price a button shows: the largest number among its labels ("1,250", "3.4K").
long long shown_price(eng::Object& button) {
    long long best = -1;
    std::vector<eng::Object*> todo{&button};
    while (!todo.empty()) {
        eng::Object* o = todo.back();
        todo.pop_back();
        if (!o->active_self()) continue;
        if (auto* label = o->get<ui::Label>()) {
            const std::string& t = label->text;
            double value = 0;
            bool digits = false, point = false;
            double scale = 0.1;
            for (std::size_t i = 0; i < t.size(); ++i) {
                const char c = t[i];
                if (c >= '0' && c <= '9') {
                    if (point) {
                        value += (c - '0') * scale;
                        scale /= 10;
                    } else {
                        value = value * 10 + (c - '0');
                    }
                    digits = true;
                } else if (c == ',' && digits) {
                } else if (c == '.' && digits && !point) {
                    point = true;
                } else {
                    if (digits) {
                        double m = 1;
                        if (c == 'K' || c == 'k') m = 1e3;
                        if (c == 'M') m = 1e6;
                        if (c == 'B') m = 1e9;
                        best = std::max(best, (long long)(value * m));
                    }
                    value = 0, digits = point = false, scale = 0.1;
                }
            }
            if (digits) best = std::max(best, (long long)value);
        }
        for (eng::Object* child : o->children()) todo.push_back(child);
    }
    return best;
}

// A base's experience bonus, and whether it is bought with gems: the base list shows both.
int base_exp(int base) {
    const auto& bases = DataTableManager::Instance().refBase;
    if (!bases.contains(base)) return 0;
    const RefBase& row = bases.at(base);
    return row.BASE_ABILITY_INDEX == 4 ? row.BASE_ABILITY_VALUE : 0;
}

bool base_pays_gems(int base) {
    const auto& bases = DataTableManager::Instance().refBase;
    return bases.contains(base) && bases.at(base).BASE_BUY_INDEX == 1;
}

// What the wallet holds of the currency a button pays in; -1 when the bot cannot tell.
long long holding(const std::string& h, int n) {
    const GameScript_QVN* w = GameScript_QVN::instance.get();
    if (!w) return -1;
    auto starts = [&](const char* p) { return h.rfind(p, 0) == 0; };
    auto material = [&](int m) {
        return m >= 0 && m < GameScript_QVN::kMaterials ? w->MATERIAL_HAVE.at(std::size_t(m)) : 0;
    };
    if (h == "toupgrade_ability_LV") return w->SP;
    if (h == "toupgrade_ability_Gem") return w->GEM;
    if (h == "toupgrade_ability_Material") return material(n - 10);
    if (h == "toupgrade_ability_Sliver") return material(35);
    if (h == "toupgrade_ability_Pupple") return material(39);
    if (starts("tobuy_base") && base_pays_gems(n)) return w->GEM;
    if (starts("toupgrade_ability") || starts("tolearn_skill") || starts("toupgrade_skill") ||
        starts("tobuy_zombie") || starts("toupgrade_zombie") || starts("tohire") || starts("tobuy_base"))
        return w->GOLD;
    return -1;
}

// A button scrolled out of its list's view is still on offer: a tap scrolls the list to it.
bool in_scroll_list(const eng::Object& o) {
    for (const eng::Object* p = o.parent(); p; p = p->parent())
        if (p->get<ui::ScrollList>()) return true;
    return false;
}

bool pays_gold(const std::string& h, int n) {
    const GameScript_QVN* w = GameScript_QVN::instance.get();
    return w && h != "toupgrade_ability_LV" && h != "toupgrade_ability_Gem" && holding(h, n) == w->GOLD;
}

bool pays_gems(const std::string& h, int n) {
    return h == "toupgrade_ability_Gem" || (h.rfind("tobuy_base", 0) == 0 && base_pays_gems(n));
}

const core::GameData* record() {
    DataManager* m = DataManager::instance.get();
    return m && m->gameData ? m->gameData.get() : nullptr;
}

}  // namespace

Bot::Bot(BotOptions options, std::ostream& out)
    : options_(std::move(options)), out_(out), driver_({options_.data_dir, options_.seed}, out) {
    speed_.fill(options_.speed);
}

double Bot::now() { return driver_.game().world().time().unscaled_time; }

std::optional<double> Bot::level_time(int level) const {
    auto it = levels_.find(level);
    if (it == levels_.end()) return std::nullopt;
    return it->second;
}

std::optional<double> Bot::stage_time(int mode, int stage) const {
    auto it = stages_.at(std::size_t(mode)).find(stage);
    if (it == stages_.at(std::size_t(mode)).end()) return std::nullopt;
    return it->second;
}

void Bot::wait(double seconds) {
    driver_.run_frames(std::max(1, int(seconds * 60 + 0.5)));
    watch_progress();
}

bool Bot::shown(const std::string& handler, std::optional<int> number, bool reachable) {
    for (auto& b : driver_.shown_buttons())
        if (b.handler == handler && (!number || b.number == *number) && (b.reachable || !reachable))
            return true;
    return false;
}

bool Bot::tap(const std::string& handler, int number, double settle) {
    app::ScriptLine line{0, {"tap", handler, std::to_string(number)}, "tap " + handler};
    try {
        driver_.execute(line);
    } catch (const std::exception& e) {
        if (std::getenv("LW_BOT_DEBUG")) {
            fmt::print(out_, "  tap {} {}: {}\n", handler, number, e.what());
            if (std::string(e.what()).find("covered") != std::string::npos)
                for (auto& b : driver_.shown_buttons())
                    if (b.reachable) fmt::print(out_, "    reachable {} {}\n", b.handler, b.number);
        }
        return false;
    }
    if (settle > 0) wait(settle);
    return true;
}

void Bot::note(const std::string& what) {
    milestones_.push_back({now(), what});
    if (!options_.quiet) fmt::print(out_, "{} {}\n", clock_text(now()), what);
    out_.flush();
}

// The record without what the lobby's idle fight changes by itself from one moment to the next
// (gold, experience and levels, kills, drops, ticket clocks and buff timers): a tap that changed
// nothing else bought nothing, even if a lobby kill landed while it settled.
std::string Bot::record_state() {
    const core::GameData* r = record();
    if (!r) return std::string();
    core::GameData g = *r;
    g.gold = g.playerExp = g.playerLevel = g.sp = g.Infor_KillMonster = 0;
    g.Item_Material = {};
    g.OccupationTicket = g.DefenseTicket = g.EventTicket = g.RaidTicket = 0;
    g.OccupationTime = g.DefenseTime = g.EventTime = g.RaidTime = 0;
    g.LastTime_Buff = {};
    g.LastTime_Etc = {};
    return core::write_record_json(g);
}

void Bot::watch_progress() {
    int level = 0;
    if (auto* w = GameScript_QVN::instance.get())
        level = w->LV;
    else if (const core::GameData* r = record())
        level = r->playerLevel;
    while (seen_level_ < level) {
        ++seen_level_;
        levels_[seen_level_] = now();
        note(fmt::format("level {}", seen_level_));
    }
    if (const core::GameData* r = record())
        for (int m = 0; m < kModes; ++m) {
            const int best = r->Maxstageclear.at(std::size_t(m));
            while (seen_stage_[std::size_t(m)] < best) {
                const int s = ++seen_stage_[std::size_t(m)];
                stages_[std::size_t(m)][s] = now();
                note(fmt::format("{} stage {}", kModeNames[m], s));
            }
        }
}

int Bot::run() {
    real_start_ = real_seconds();
    driver_.execute({0, {"start"}, "start"});
    const double limit = options_.hours * 3600;
    while (now() < limit) {
        if (driver_.game().world().quit_requested()) {
            fmt::print(out_, "the game quit at {}\n", clock_text(now()));
            break;
        }
        step();
        track_pace();
        watch_progress();
        if (seen_level_ <= 20) {
            const double gap = now() - last_action_;
            if (gap > longest_gap_) longest_gap_ = gap, longest_gap_at_ = last_action_;
        }
        if (options_.until_level > 0 && seen_level_ >= options_.until_level) break;
        if (options_.until_hunting > 0 && seen_stage_[0] >= options_.until_hunting) break;
    }
    summary();
    return 0;
}

void Bot::step() {
    const std::string& scene = driver_.game().world().scene_name();
    if (scene == "GamePlay")
        lobby_step();
    else if (scene == "Battle")
        battle_step();
    else
        boot_step();
}

// The boot chain and the comic: tap what moves on, else tap the middle of the screen.
void Bot::boot_step() {
    for (const char* h : {"toagree", "Agree", "agree", "toend", "tostart", "took", "OK"})
        if (shown(h, 0) && tap(h, 0, 0.3)) return;
    for (auto& b : driver_.shown_buttons())
        if (b.reachable && !avoided(b.handler)) {
            tap(b.handler, b.number, 0.3);
            return;
        }
    wait(0.5);
}

bool Bot::dismiss_popups() {
    static const std::set<std::string> kClose{
        "DesThis",       "DesThisOb",     "Desthis",     "toend", "GetGem_End", "GetGem_Drone_end",
        "toupgrade_end", "touchange_end", "tobreak_end", "tox",   "GetItem",    "CloseAd"};
    bool any = false;
    for (int round = 0; round < 8; ++round) {
        bool tapped = false, popping = false;
        for (auto& b : driver_.shown_buttons()) {
            if (!kClose.count(b.handler)) continue;
            if (!b.reachable) {
                popping = true;
                continue;
            }
            tapped = tap(b.handler, b.number, 0.4);
            if (tapped) break;
        }
        if (tapped) {
            any = true;
        } else if (popping) {
            wait(0.3);  // still popping in
        } else {
            break;
        }
    }
    return any;
}

bool Bot::close_panels() {
    for (int i = 0; i < 4 && shown("toclose"); ++i) tap("toclose", 0, 0.3);
    return true;
}

void Bot::lobby_step() {
    dismiss_popups();
    auto& prefs = driver_.game().prefs();
    if (prefs.get_int("autooff") == 0 && shown("Btn_toauto")) {
        tap("Btn_toauto", 0, 0.1);
        if (first_shot_ < 0) first_shot_ = now();
        last_action_ = now();
    }
    if (first_shot_ < 0 && prefs.get_int("autooff") != 0) first_shot_ = now();
    if (battle_mode_ >= 0) {
        // Back from a fight: was it won?
        const core::GameData* r = record();
        const int m = battle_mode_;
        if (m == 2) {
            // Base defense has no end: the best count of kills is its progress.
            if (r && r->Score_BaseDefense > best_defense_) {
                best_defense_ = r->Score_BaseDefense;
                note(fmt::format("defense best {} kills", best_defense_));
            }
            won_time_[std::size_t(m)] += battle_time_;
            ++won_[std::size_t(m)];
            defenses_.push_back({battle_kills_, battle_time_, battle_time_ - last_kill_at_, wall_hp_,
                                 std::max(0.0, field_at_), first_hit_at_});
        } else if (r && r->Maxstageclear.at(std::size_t(m)) < battle_stage_) {
            const std::size_t i = std::size_t(m);
            losses_in_row_[i] = lost_stage_[i] == battle_stage_ ? losses_in_row_[i] + 1 : 1;
            lost_stage_[i] = battle_stage_;
            lost_at_strength_[i] = strength_;
            lost_at_gear_[i] = gear_;
            lost_at_rate_[i] = lobby_rate_;
            lost_at_time_[i] = now();
            // A fight lost at speed is played again at once, one step slower.
            lost_at_speed_[i] = battle_speed_;
            speed_[i] = std::max(0, battle_speed_ - 1);
            note(fmt::format("lost {} stage {} at {}X", kModeNames[m], battle_stage_,
                             kSpeedFactors[battle_speed_]));
            lost_time_[std::size_t(m)] += battle_time_;
            ++lost_[std::size_t(m)];
        } else {
            ++wins_;
            speed_[std::size_t(m)] = options_.speed;
            won_time_[std::size_t(m)] += battle_time_;
            ++won_[std::size_t(m)];
        }
        battle_time_ = last_kill_at_ = 0;
        field_at_ = first_hit_at_ = -1;
        battle_kills_ = 0;
        battle_mode_ = -1;
    }
    const double t = now();
    if (t >= next_claim_) {
        if (claim_rewards()) last_action_ = now();
        next_claim_ = now() + 30;
    }
    if (t >= next_equip_) {
        if (draw_blueprints()) last_action_ = now();
        if (craft_weapon()) last_action_ = now();
        if (equip_best_weapon()) last_action_ = now();
        if (choose_base()) last_action_ = now();
        if (upgrade_weapon()) last_action_ = now();
        next_equip_ = now() + 60;
    }
    if (try_battle()) return;
    if (now() >= next_shop_) {
        // Shop for a while, then look at the fights again.
        int bought = 0;
        const double until = now() + 20;
        while (now() < until && shop_round()) ++bought;
        next_shop_ = now() + (bought ? 2 : 10);
        close_panels();
    }
    wait(1);
}

void Bot::scan(std::vector<Step>& path, int depth, std::vector<Offer>& offers, std::set<Step>& known) {
    // The sub-tabs that this view adds to the rows already open above it.
    std::vector<Step> tabs;
    for (auto& b : driver_.shown_buttons()) {
        if (is_purchase(b.handler) && (b.reachable || in_scroll_list(*b.object)))
            offers.push_back({path, {b.handler, b.number}, shown_price(*b.object)});
        if (!b.reachable) continue;
        const Step s{b.handler, b.number};
        if (depth < 2 && b.handler.rfind("SelectInven_", 0) == 0 && !avoided(b.handler) && !known.count(s) &&
            std::find(tabs.begin(), tabs.end(), s) == tabs.end())
            tabs.push_back(s);
    }
    for (const Step& s : tabs) known.insert(s);
    for (const Step& s : tabs) {
        if (!shown(s.handler, s.number) && !go_to(path)) return;
        path.push_back(s);
        if (tap(s.handler, s.number, 0.2)) scan(path, depth + 1, offers, known);
        path.pop_back();
    }
    for (const Step& s : tabs) known.erase(s);
}

bool Bot::go_to(const std::vector<Step>& path) {
    // A bottom button taps its panel shut when it is the one open: start from the bare lobby.
    dismiss_popups();
    if (!path.empty() && path.front().handler == "selectbot") close_panels();
    for (const Step& s : path)
        if (!tap(s.handler, s.number, 0.2)) return false;
    return true;
}

bool Bot::shop_round() {
    dismiss_popups();
    // A full look round the panels now and then, or when a level may have opened something.
    if (offers_.empty() || now() >= next_full_scan_ || scanned_level_ != seen_level_) {
        offers_.clear();
        for (int tab : {0, 3, 9}) {
            std::vector<Step> path{{"selectbot", tab}};
            if (!go_to(path)) continue;
            std::set<Step> known;
            scan(path, 0, offers_, known);
        }
        next_full_scan_ = now() + 120;
        scanned_level_ = seen_level_;
    }
    const std::vector<Offer> offers = offers_;
    // Each button once, and only what the wallet can pay, cheapest against what it holds first.
    std::vector<std::pair<double, const Offer*>> ranked;
    // A button seen on several views keeps the last path: the one that names the most sub-tabs, since a
    // panel opens on whichever sub-tab it showed last.
    std::map<Step, const Offer*> last;
    for (const Offer& o : offers) last[o.button] = &o;
    // An open experience base comes before anything else bought in its currency, which waits for it;
    // once there is one, a base of another kind is not worth its price.
    const std::array<int, 2> bases{wanted_base(false), wanted_base(true)};  // for gold, for gems
    std::array<bool, 2> waiting{};
    for (const Offer& o : offers)
        for (std::size_t c = 0; c < 2; ++c)
            if (o.button.handler == "tobuy_base" && o.button.number == bases[c])
                waiting[c] = o.price > holding(o.button.handler, o.button.number);
    const core::GameData* r = record();
    const bool exp_base_open = bases[0] > 0 || bases[1] > 0 || (r && base_exp(r->Selected_Map_Number) > 0);
    for (const Offer& o : offers) {
        if (last[o.button] != &o) continue;
        const long long have = holding(o.button.handler, o.button.number);
        const bool is_base = o.button.handler == "tobuy_base";
        if (is_base && (o.button.number == bases[0] || o.button.number == bases[1]) && o.price <= have) {
            ranked.emplace_back(0.0, &o);
            continue;
        }
        if (is_base && exp_base_open && base_exp(o.button.number) == 0) continue;
        if ((waiting[0] && pays_gold(o.button.handler, o.button.number)) ||
            (waiting[1] && pays_gems(o.button.handler, o.button.number)))
            continue;
        if (have >= 0 && o.price > have) continue;
        if (saving_gold() && pays_gold(o.button.handler, o.button.number)) continue;
        if (o.button.handler == "toupgrade_zombie" && !zombie_upgrade_worth(o.button.number)) continue;
        if (have == 0) continue;
        double share = have > 0 && o.price > 0 ? double(o.price) / double(have) : 1.0;
        // A stronger lobby zombie, or a new kind, pays no more in a minute (it takes as much longer to
        // kill); the new kind only drops other materials. The hero's own power first.
        if (o.button.handler == "toupgrade_zombie" || o.button.handler == "tobuy_zombie") share *= 4;
        ranked.emplace_back(share, &o);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](auto& a, auto& b) { return a.first < b.first; });
    int tries = 0;
    for (auto& [share, offer] : ranked) {
        const Offer& o = *offer;
        if (++tries > 6) break;
        if (std::getenv("LW_BOT_DEBUG"))
            fmt::print(out_, "  try {} {} at {} ({})\n", o.button.handler, o.button.number, o.price, share);
        const std::string before = record_state();
        if (!go_to(o.path)) continue;
        if (!shown(o.button.handler, o.button.number)) {
            app::ScriptLine open{0, {"open", o.button.handler, std::to_string(o.button.number)}, "open"};
            try {
                driver_.execute(open);
            } catch (const std::exception&) {
                continue;
            }
        }
        if (!tap(o.button.handler, o.button.number, 0.2)) continue;
        dismiss_popups();
        if (record_state() != before) {
            ++purchases_;
            ++bought_[o.button.handler];
            if (strengthens(o.button.handler, o.button.number)) ++strength_;
            for (const char* p :
                 {"tohire", "tobuy_drone", "todrone_upgrade", "torobot_upgrade", "tobuy_base"})
                if (o.button.handler.rfind(p, 0) == 0) ++gear_;
            last_action_ = now();
            if (std::getenv("LW_BOT_DEBUG"))
                fmt::print(out_, "{} bought {} {} for {}\n", clock_text(now()), o.button.handler,
                           o.button.number, o.price);
            // Read that view's prices again; the others stand.
            const std::vector<Step> path = o.path;
            std::vector<Offer> fresh;
            for (const Offer& old : offers_)
                if (old.path != path) fresh.push_back(old);
            if (go_to(path))
                for (auto& b : driver_.shown_buttons())
                    if ((b.reachable || in_scroll_list(*b.object)) && is_purchase(b.handler))
                        fresh.push_back({path, {b.handler, b.number}, shown_price(*b.object)});
            offers_ = std::move(fresh);
            return true;
        }
    }
    return false;
}

// A weapon's worth: damage over a magazine and its reload.
static double weapon_rating(int key, int plus) {
    if (key <= 0) return 0;
    const DataBaseScript* db = DataBaseScript::instance.get();
    const auto& rows = DataTableManager::Instance().refWeapons;
    if (!db || !rows.contains(key)) return 0;
    const RefWeapons& w = rows.at(key);
    const double shots = std::max(1, w.W_BULLET);
    const double cycle = shots * std::max(0.05f, w.W_AT_SPEED) + w.W_RELOADTIME;
    // The flat damage bought with gold comes on top of every shot, as the hero fires it.
    const double shot = double(db->GetDamage_Weapons(key, plus)) + db->GetData_Ability_Added_Damage_Now();
    return shot * shots * (1 + w.W_DOUBLE_PERSENT / 100.0) / cycle;
}

// Raises the hero's weapon a plus level while the upgrade's materials last.
bool Bot::upgrade_weapon() {
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        const std::string before = record_state();
        if (!tap("selectbot", 1, 0.3)) break;
        tap("SelectInven_2_in", 0, 0.2);
        if (!tap("toupgrade", 0, 0.3) || !tap("toupgrade_end", 0, 1.0)) break;
        dismiss_popups();
        close_panels();
        if (record_state() == before) break;
        ++purchases_;
        ++bought_["toupgrade_end"];
        ++strength_;
        any = true;
    }
    close_panels();
    return any;
}

bool Bot::saving_gold() const {
    const GameScript_QVN* w = GameScript_QVN::instance.get();
    return saving_for_ > 0 && w && w->GOLD < saving_price_;
}

// The base a player after levels buys next with gold, or with gems: the open one with the most
// experience, if it gives more than any base bought; 0 for none.
int Bot::wanted_base(bool gems) const {
    const core::GameData* r = record();
    const DataBaseScript* db = DataBaseScript::instance.get();
    if (!r || !db) return 0;
    const auto& bases = DataTableManager::Instance().refBase;
    int owned = 0;
    for (const auto& [b, row] : bases)
        if (r->Map_Unlock.at(std::size_t(b))) owned = std::max(owned, base_exp(b));
    int best = 0;
    for (const auto& [b, row] : bases)
        if (!r->Map_Unlock.at(std::size_t(b)) && base_pays_gems(b) == gems && db->Check_Base_Locked(b) &&
            base_exp(b) > owned)
            best = b, owned = base_exp(b);
    return best;
}

// Chooses the bought base with the most experience, when another one is chosen (buying a base
// chooses it).
bool Bot::choose_base() {
    const core::GameData* r = record();
    if (!r) return false;
    int best = r->Selected_Map_Number;
    for (const auto& [b, row] : DataTableManager::Instance().refBase)
        if (r->Map_Unlock.at(std::size_t(b)) && base_exp(b) > base_exp(best)) best = b;
    if (best == r->Selected_Map_Number || !tap("selectbot", 3, 0.3)) return false;
    app::ScriptLine open{0, {"open", "toselect_base", std::to_string(best)}, "open"};
    try {
        driver_.execute(open);
    } catch (const std::exception&) {
        close_panels();
        return false;
    }
    tap("toselect_base", best, 0.3);
    close_panels();
    const core::GameData* after = record();
    if (!after || after->Selected_Map_Number != best) return false;
    note(fmt::format("chose base {}", best));
    return true;
}

// Crafts the best gun the craft grid offers when it fights a quarter better than any gun held. One
// whose materials are held but not its gold is saved for, up to three quarters of an hour, and
// then not again for half an hour.
bool Bot::craft_weapon() {
    const core::GameData* r = record();
    const GameScript_QVN* w = GameScript_QVN::instance.get();
    if (!r || !w) return false;
    const double t = now();
    if (saving_for_ > 0 && t >= saving_until_) {
        saving_for_ = 0;
        saving_again_at_ = t + 1800;
    }
    double owned = weapon_rating(r->Weapon_Equiped.at(0), r->Weapon_Equiped_Plus.at(0));
    for (int slot = 1; slot < 50; ++slot)
        owned = std::max(owned, weapon_rating(r->Weapon_Inven.at(std::size_t(slot)),
                                              r->Weapon_Inven_Plus.at(std::size_t(slot))));
    if (!tap("selectbot", 9, 0.3)) return false;
    std::vector<int> cells;
    auto collect = [&] {
        for (auto& b : driver_.shown_buttons())
            if (b.handler == "craft_btn" && std::find(cells.begin(), cells.end(), b.number) == cells.end())
                cells.push_back(b.number);
    };
    collect();
    if (cells.empty()) {
        std::vector<Step> tabs;
        for (auto& b : driver_.shown_buttons())
            if (b.reachable && b.handler.rfind("SelectInven_", 0) == 0 && !avoided(b.handler))
                tabs.push_back({b.handler, b.number});
        for (const Step& s : tabs)
            if (cells.empty() && tap(s.handler, s.number, 0.2)) collect();
    }
    if (std::getenv("LW_BOT_DEBUG")) {
        std::string seen;
        for (int key : cells) seen += fmt::format(" {}:{:.0f}", key, weapon_rating(key, 0));
        fmt::print(out_, "  craft grid (owned {:.0f}):{}\n", owned, seen);
    }
    int best = 0;
    double best_rating = owned * 1.25;
    bool best_materials = false;
    for (int key : cells) {
        const double v = weapon_rating(key, 0);
        if (v <= best_rating) continue;
        const craft::Recipe recipe = craft::weapon_recipe(key);
        bool materials = true;
        for (std::size_t m = 0; m < 3; ++m)
            if (w->Now_Material(recipe.material[m]) < recipe.count[m]) materials = false;
        if (!materials) continue;
        best = key, best_rating = v, best_materials = materials;
    }
    bool crafted = false;
    if (best > 0 && best_materials) {
        const craft::Recipe recipe = craft::weapon_recipe(best);
        if (w->GOLD >= recipe.gold) {
            const int made = r->Infor_Dev_Weapon;
            if (!shown("craft_btn", best)) {
                app::ScriptLine open{0, {"open", "craft_btn", std::to_string(best)}, "open"};
                try {
                    driver_.execute(open);
                } catch (const std::exception&) {
                }
            }
            if (tap("craft_btn", best, 0.3) && tap("tocraft", 0, 0.5)) {
                dismiss_popups();
                const core::GameData* after = record();
                crafted = after && after->Infor_Dev_Weapon > made;
            }
            if (crafted) {
                ++purchases_;
                ++bought_["tocraft"];
                saving_for_ = 0;
                note(fmt::format("crafted weapon {}", best));
            }
        } else if (saving_for_ != best && t >= saving_again_at_) {
            saving_for_ = best;
            saving_price_ = recipe.gold;
            saving_until_ = t + 2700;
        }
    }
    close_panels();
    return crafted;
}

// Spends blueprint papers on the shop's blueprint draws, the best grade first, and the gems the gem
// upgrades can spare on ten white papers: the way to new guns for the craft grid.
bool Bot::draw_blueprints() {
    const GameScript_QVN* w = GameScript_QVN::instance.get();
    const DataBaseScript* db = DataBaseScript::instance.get();
    if (!w || !db) return false;
    constexpr int kWhiteTen = 270, kGemsKept = 300;  // the shop's price of ten; gems left for abilities
    constexpr int kPapers = 5, kPapersTen = 45;      // papers a draw and ten draws take
    bool any = false;
    // One tap on a draw; it went through when the gems or the papers of that grade went down.
    auto buy = [&](const char* handler, std::optional<int> number, int paper) {
        if (!tap("selectbot", 4, 0.3)) return false;
        const std::string n = number ? std::to_string(*number) : std::string("0");
        app::ScriptLine open{0, {"open", handler, n}, "open"};
        if (!number) open.words.pop_back();
        try {
            driver_.execute(open);
        } catch (const std::exception&) {
            close_panels();
            return false;
        }
        const int gems = w->GEM, papers = w->Now_Material(paper);
        tap(handler, number.value_or(0), 0.5);
        dismiss_popups();
        close_panels();
        const bool done = w->GEM < gems || w->Now_Material(paper) < papers;
        if (done) {
            ++purchases_;
            ++bought_[handler];
        }
        return done;
    };
    // Gems an experience base waits for are kept too.
    const int base = wanted_base(true);
    const int kept = kGemsKept + (base ? DataTableManager::Instance().refBase.at(base).BASE_BUY_VALUE : 0);
    if (w->GEM >= kWhiteTen + kept) any = buy("buy_whitepaper_10x", std::nullopt, 0) || any;
    for (int grade = 5; grade >= 1; --grade) {
        const int paper = db->Get_Material_Index_Blueprint_Star(grade);
        for (int i = 0; i < 4 && w->Now_Material(paper) >= kPapers; ++i) {
            const bool ten = w->Now_Material(paper) >= kPapersTen;
            if (!buy(ten ? "buy_blueprint_10x" : "buy_blueprint", grade, paper)) break;
            any = true;
        }
    }
    return any;
}

bool Bot::equip_best_weapon() {
    const core::GameData* r = record();
    if (!r) return false;
    const double worn = weapon_rating(r->Weapon_Equiped.at(0), r->Weapon_Equiped_Plus.at(0));
    int best = 0;
    double best_rating = worn * 1.001;
    for (int slot = 1; slot < 50; ++slot) {
        const double v =
            weapon_rating(r->Weapon_Inven.at(std::size_t(slot)), r->Weapon_Inven_Plus.at(std::size_t(slot)));
        if (v > best_rating) best = slot, best_rating = v;
    }
    if (best == 0) return false;
    const int before = r->Weapon_Equiped.at(0);
    const bool done = tap("selectbot", 1, 0.3) && (tap("SelectInven_2_in", 0, 0.3), true) &&
                      tap("select_weapon", best, 0.2) && tap("toequip", 0, 0.3);
    dismiss_popups();
    close_panels();
    const core::GameData* after = record();
    if (!done || !after || after->Weapon_Equiped.at(0) == before) return false;
    note(fmt::format("equipped weapon {}", after->Weapon_Equiped.at(0)));
    ++strength_;
    ++gear_;
    return true;
}

bool Bot::claim_rewards() {
    bool any = false;
    if (!tap("selectbot", 7, 0.3)) return false;
    std::vector<Step> tabs;
    for (auto& b : driver_.shown_buttons())
        if (b.reachable && b.handler.rfind("SelectInven_8_in", 0) == 0) tabs.push_back({b.handler, b.number});
    for (const Step& s : tabs) {
        tap(s.handler, s.number, 0.3);
        for (int i = 0; i < 20; ++i) {
            bool claimed = false;
            for (auto& b : driver_.shown_buttons()) {
                if (!b.reachable || avoided(b.handler)) continue;
                if (b.handler.rfind("QuestEnd", 0) != 0 && b.handler.find("Reward") == std::string::npos &&
                    b.handler.find("getgem") == std::string::npos)
                    continue;
                const std::string before = record_state();
                tap(b.handler, b.number, 0.3);
                dismiss_popups();
                if (record_state() != before) {
                    ++claims_;
                    claimed = any = true;
                    break;
                }
            }
            if (!claimed) break;
            if (!shown("SelectInven_8_in", s.number, false)) {
                if (!tap("selectbot", 7, 0.3)) break;
                tap(s.handler, s.number, 0.3);
            }
        }
    }
    close_panels();
    return any;
}

double Bot::hero_rate() const {
    const Player_Hero_Lobby* h = Player_Hero_Lobby::instance.get();
    return h ? h->DAMAGE / std::max(0.05, double(h->ATTACK_SPEED)) : 0;
}

// After a loss, come back once the hero fights better, or after a while anyway: a stronger lobby
// zombie or a crafted material changes nothing at the wall. A stage lost again and again asks for
// more: from the third loss in a row a small upgrade is not enough, only a tenth more damage a
// second than at the last loss, a better gun or a new friend, robot, drone or base; and the wait
// grows by ten minutes a loss, up to an hour.
bool Bot::worth_retry(std::size_t mode) {
    if (speed_[mode] < lost_at_speed_[mode]) return true;
    const int row = losses_in_row_[mode];
    if (now() - lost_at_time_[mode] >= 600.0 * std::min(row, 6)) return true;
    if (row < 3) return strength_ != lost_at_strength_[mode];
    return gear_ != lost_at_gear_[mode] ||
           (lost_at_rate_[mode] > 0 && lobby_rate_ >= lost_at_rate_[mode] * 1.1);
}

bool Bot::try_battle() {
    const core::GameData* r = record();
    if (!r) return false;
    struct Mode {
        int mode;
        int tickets;
        const char* handler;
    };
    const Mode modes[] = {{0, r->OccupationTicket, "play_hunting"},
                          {1, r->RaidTicket, "play_boss"},
                          {2, r->DefenseTicket, "play_basedefense"},
                          {3, r->EventTicket, "play_event"}};
    for (const Mode& m : modes) {
        if (m.tickets <= 0) continue;
        const std::size_t i = std::size_t(m.mode);
        const int next = r->Maxstageclear.at(i) + 1;
        if (m.mode != 2 && lost_stage_[i] == next && !worth_retry(i)) continue;
        dismiss_popups();
        close_panels();
        if (!shown("selectbot", 5) || !tap("selectbot", 5, 0.3)) return false;
        const int number = m.mode == 2 ? 0 : next;
        app::ScriptLine open{0, {"open", m.handler, std::to_string(number)}, "open"};
        try {
            driver_.execute(open);
        } catch (const std::exception&) {
            continue;
        }
        if (!shown(m.handler, number)) continue;
        battle_mode_ = m.mode;
        battle_speed_ = speed_[i];
        battle_stage_ = m.mode == 2 ? r->Maxstageclear.at(i) + 1 : next;
        if (!tap(m.handler, number, 0.5)) {
            battle_mode_ = -1;
            continue;
        }
        if (driver_.game().world().scene_name() == "GamePlay") {
            battle_mode_ = -1;  // refused: no ticket after all
            close_panels();
            continue;
        }
        ++battles_;
        last_action_ = now();
        return true;
    }
    return false;
}

void Bot::battle_step() {
    if (auto* mission = Mission_Manager::instance.get()) {
        if (mission->Killed_Enemy != battle_kills_) last_kill_at_ = battle_time_;
        battle_kills_ = mission->Killed_Enemy;
    }
    if (auto* field = GameScript_Hunting::instance.get()) {
        wall_hp_ = field->Max_Hp;
        if (field_at_ < 0) field_at_ = battle_time_;
        if (first_hit_at_ < 0 && field->Player_Hp < field->Max_Hp) first_hit_at_ = battle_time_;
    }
    for (auto& b : driver_.shown_buttons()) {
        if (!b.reachable || avoided(b.handler)) continue;
        if (b.handler == "toexit") {
            tap("toexit", b.number, 0.5);
            return;
        }
        if (b.handler.rfind("toskill", 0) == 0) tap(b.handler, b.number, 0);
    }
    if (driver_.game().prefs().get_int("autooff") == 0 && shown("Btn_toauto")) tap("Btn_toauto", 0, 0);
    // The speed button steps through its settings; it is set for each fight, since the setting
    // is kept between fights.
    for (int i = 0; i < 4 && driver_.game().prefs().get_int("fastmove") != battle_speed_ && shown("tofast");
         ++i)
        tap("tofast", 0, 0);
    wait(0.5);
}

// A lobby zombie's level pays only for the kind it opens: a stronger zombie gives more gold and
// experience a kill but dies as much later, and drops its materials as much less often. So it is
// raised while the next kind waits on it, or while kills come so fast that the walk-in between
// them is a large share of the time.
bool Bot::zombie_upgrade_worth(int kind) const {
    const core::GameData* r = record();
    const auto& zombies = DataTableManager::Instance().refZombie;
    if (!r || kind < 0 || std::size_t(kind + 1) >= r->Zombie_Attract_Lv.size()) return false;
    if (zombies.contains(kind + 1)) {
        const RefZombie& next = zombies.at(kind + 1);
        if (!r->Zombie_Attract_Bool.at(std::size_t(kind + 1)) && next.ITEM_UNLOCK_NEED_NUMB == kind &&
            r->Zombie_Attract_Lv.at(std::size_t(kind)) < next.ITEM_UNLOCK_NEED_LV)
            return true;
    }
    constexpr double kFastKillsPerMinute = 20;
    const auto p = pace_.find(seen_level_);
    return p != pace_.end() && p->second.lobby > 60 &&
           p->second.kills * 60 / p->second.lobby > kFastKillsPerMinute;
}

void Bot::track_pace() {
    const double t = now();
    LevelPace& p = pace_[seen_level_];
    const double dt = t - pace_at_;
    pace_at_ = t;
    auto* w = GameScript_QVN::instance.get();
    if (!w) {
        p.battle += dt;
        battle_time_ += dt;
        pace_kills_ = -1;  // the count is read afresh back in the lobby
        lobby_since_ = -1;
        return;
    }
    p.lobby += dt;
    // The lobby hero's rate once it has stood a few seconds: just back from a fight, the hero the
    // instance names may still be the fight's.
    if (lobby_since_ < 0) lobby_since_ = t;
    if (t - lobby_since_ > 5)
        if (const double rate = hero_rate(); rate > 0) lobby_rate_ = rate;
    if (pace_kills_ >= 0) p.kills += w->KILL_ENEMY - pace_kills_;
    pace_kills_ = w->KILL_ENEMY;
    if (p.damage == 0)
        if (auto* h = Player_Hero_Lobby::instance.get()) {
            p.damage = h->DAMAGE;
            p.speed = h->ATTACK_SPEED;
            p.zombie = w->MonsterNumb;
            p.zombie_lv = w->Monster_Lv;
            if (const DataBaseScript* db = DataBaseScript::instance.get())
                p.exp_bonus = fmt::format(
                    "{}/{}/{}/{}/{}/{}", db->GetData_Passive_All_Exp(), db->GetData_Passive_Base_Exp(),
                    db->GetData_Ability_Exp_sliver_Now(), db->Get_Data_Acc_Get_Exp_Per(),
                    db->GetData_SkinCL_Added_GET_EXP_Now(), db->Get_Data_Manual_Get_Exp_Per());
        }
}

void Bot::summary() {
    const double real = real_seconds() - real_start_;
    fmt::print(out_, "summary: seed {}, {} of game time in {:.0f} s real ({:.0f}x)\n", options_.seed,
               clock_text(now()), real, now() / std::max(real, 1e-3));
    fmt::print(out_, "  level {}; first shot at {}\n", seen_level_, clock_text(std::max(first_shot_, 0.0)));
    for (int m = 0; m < kModes; ++m)
        if (m != 2) fmt::print(out_, "  {} stages cleared: {}\n", kModeNames[m], seen_stage_[std::size_t(m)]);
    fmt::print(out_, "  defense best: {} kills\n", best_defense_);
    fmt::print(out_, "  battles {}, won {}; purchases {} ({} made the hero stronger); quests claimed {}\n",
               battles_, wins_, purchases_, strength_, claims_);
    for (auto& [h, n] : bought_) fmt::print(out_, "    {} x{}\n", h, n);
    if (const GameScript_QVN* w = GameScript_QVN::instance.get()) {
        // What was left unspent, and of which materials: a recipe out of reach shows here.
        std::string held;
        for (int m = 0; m < GameScript_QVN::kMaterials; ++m)
            if (const int n = w->MATERIAL_HAVE.at(std::size_t(m)); n > 0) held += fmt::format(" {}:{}", m, n);
        fmt::print(out_, "  held: {} gold, {} gems; materials (index:count){}\n", w->GOLD, w->GEM, held);
    }
    if (const core::GameData* r = record())
        fmt::print(out_, "  weapon {} +{}\n", r->Weapon_Equiped.at(0), r->Weapon_Equiped_Plus.at(0));
    for (int m = 0; m < kModes; ++m)
        fmt::print(out_, "  {}: {} won in {:.0f} s, {} lost in {:.0f} s\n", kModeNames[m],
                   won_[std::size_t(m)], won_time_[std::size_t(m)], lost_[std::size_t(m)],
                   lost_time_[std::size_t(m)]);
    if (!defenses_.empty()) {
        std::string line;
        for (const Defense& d : defenses_)
            line += fmt::format(" {}/{:.0f}/{:.0f}/{:.0f}/{:.0f}/{}", d.kills, d.seconds, d.field_at,
                                d.first_hit_at, d.after_last_kill, d.wall);
        fmt::print(
            out_,
            "  defenses (kills/seconds/field up at/first hit on the wall at/seconds after the last kill/"
            "wall):{}\n",
            line);
    }
    // The experience bonuses in per cent: worn skins/base/silver ability/accessory/skin sets/jewels.
    fmt::print(out_,
               "  level  lobby s  fights s  kills  kills/min  exp/kill  damage  speed  zombie  exp % "
               "(skins/base/silver/accessory/sets/jewels)\n");
    for (auto& [lv, p] : pace_) {
        if (lv <= 0 || !levels_.count(lv + 1)) continue;
        const double per_min = p.lobby > 0 ? p.kills * 60 / p.lobby : 0;
        const double per_kill = p.kills > 0 ? LV_Manager::Need_Exp(lv) / p.kills : 0;
        fmt::print(out_, "  {:5}  {:7.0f}  {:8.0f}  {:5.0f}  {:9.1f}  {:8.1f}  {:6}  {:5.2f}  {}+{}  {}\n",
                   lv, p.lobby, p.battle, p.kills, per_min, per_kill, p.damage, p.speed, p.zombie,
                   p.zombie_lv, p.exp_bonus);
    }
    fmt::print(out_, "  longest time up to level 20 with nothing bought or fought: {:.0f} s (from {})\n",
               longest_gap_, clock_text(longest_gap_at_));
}

}  // namespace bot
