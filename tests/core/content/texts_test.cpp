// The shipped text tables: their format, the ids the rules and screens ask for, and the named ids.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/content/table_files.hpp"
#include "core/tables/records.hpp"
#include "core/tables/ref_table.hpp"
#include "core/tables/rukutils.hpp"
#include "core/text/text_ids.hpp"

namespace {

// The open check does not stop the test: a missing file is reported here and then reads as an
// empty string, so callers have to cope with empty text. The call is qualified because the
// unqualified name would call this function again.
std::string read_file(const std::string& path) {
    EXPECT_TRUE(std::ifstream(path)) << "cannot open " << path;
    return contenttest::read_file(path);
}

using contenttest::split;

// A shipped text table: its raw text and rows for the format checks, and the records that the
// game's own loader makes of it.
template <class Row>
struct Table {
    explicit Table(const std::string& file) : name(file), records(file) {}

    std::string name;
    // Read in binary mode, so a carriage return in the file is still there for the format check to
    // find.
    std::string raw;
    std::vector<std::vector<std::string>> rows;  // header excluded, split at every comma
    core::RefTable<Row> records;
    RUKUtils::Result loaded;

    // A row whose English is empty counts as missing. The contains test comes first, so at is not
    // asked for an unknown id.
    bool has(int id) const { return records.contains(id) && !records.at(id).EN.empty(); }
};

// Reads the file by two separate routes, a plain split and the game's CSVLoad, so that a test can
// compare their row counts.
template <class Row>
Table<Row> load(const std::string& file) {
    Table<Row> t(file);
    const std::string path = std::string(LW_ASSET_DIR) + "/tables/" + file;
    t.raw = read_file(path);
    auto lines = split(t.raw, '\n');
    // Starts at 1 to leave out the header. split returns one part more than there are separators,
    // so "a\nb\n" gives "a", "b" and "", and a final line feed shows up as a row with one empty
    // cell.
    for (std::size_t i = 1; i < lines.size(); ++i) t.rows.push_back(split(lines[i], ','));
    t.loaded = RUKUtils::CSVLoad(path, [&t](const std::vector<std::string>& cells) {
        auto [key, row] = core::parse_row<Row>(cells);
        t.records.add(key, std::move(row));
    });
    return t;
}

// The table is read on the first call and then shared by the tests of this process. A file that
// cannot be opened is therefore reported in whichever test asks first.
const Table<RefLanguage>& ui_table() {
    static const auto t = load<RefLanguage>("Language.csv");
    return t;
}
const Table<RefInforText>& info_table() {
    static const auto t = load<RefInforText>("Language2.csv");
    return t;
}

// Runs a check on both tables.
template <class F>
void each_table(F&& check) {
    // The two tables have different types, so the check must be a generic lambda. An ASSERT that
    // fails inside it leaves just that call, and the second table is still checked.
    check(ui_table());
    check(info_table());
}

// The key and ten text columns, which is why a row must split into 11 cells.
const char* const kHeader = "key,EN,KO,JP,CN,TI,IN,RU,VI,PO,GE";

// Every id from..to, both included.
std::vector<int> ids(std::initializer_list<std::pair<int, int>> spans) {
    // Spans are expanded in the order given: {{1, 1}, {110, 112}} gives 1, 110, 111, 112. A single
    // id is written as a span with equal ends.
    std::vector<int> out;
    for (auto [from, to] : spans)
        for (int id = from; id <= to; ++id) out.push_back(id);
    return out;
}

TEST(ShippedTexts, TablesKeepTheLoaderFormat) {
    each_table([](const auto& t) {
        SCOPED_TRACE(t.name);
        // With nothing skipped and equal counts, the loader and the plain split agree on how many
        // rows there are.
        EXPECT_EQ(t.loaded.skipped, 0);
        EXPECT_EQ(t.loaded.rows, static_cast<int>(t.rows.size()));
        // Has to stop the check, since back() below is undefined on an empty string.
        ASSERT_FALSE(t.raw.empty());
        EXPECT_EQ(split(t.raw, '\n').front(), kHeader);
        EXPECT_NE(t.raw.back(), '\n') << "a line feed after the last row reads as an empty row";
        EXPECT_EQ(t.raw.find('\r'), std::string::npos);
        ASSERT_FALSE(t.rows.empty());

        // Starting at -1 lets key 0 pass the first comparison. The comparison is strict, so a
        // repeated key fails as well as a falling one.
        long previous = -1;
        for (const auto& cells : t.rows) {
            const std::string where = "row " + cells[0];
            // A comma inside a text splits it into one cell too many.
            EXPECT_EQ(cells.size(), 11u) << where;
            // Must be fatal: all_of accepts an empty cell, and stol would then throw on it.
            ASSERT_FALSE(cells[0].empty()) << "empty row after key " << previous;
            EXPECT_TRUE(std::all_of(cells[0].begin(), cells[0].end(), [](char c) { return std::isdigit(c); }))
                << where;
            long key = std::stol(cells[0]);
            EXPECT_GT(key, previous) << where << ": keys must rise";
            previous = key;
            // The count of 11 above is a non-fatal check, so a row with one cell gets this far and
            // must be stopped before cells[1] is read.
            ASSERT_GE(cells.size(), 2u) << where;
            EXPECT_FALSE(cells[1].empty()) << where << " has no English";
            for (const auto& cell : cells) {
                // Languages other than English may be left empty, and front() and back() need at
                // least one character.
                if (cell.empty()) continue;
                // The cast matters for texts outside ASCII, whose bytes can be negative as plain
                // char, a value isspace does not accept.
                EXPECT_FALSE(std::isspace(static_cast<unsigned char>(cell.front())) ||
                             std::isspace(static_cast<unsigned char>(cell.back())))
                    << where << ": stray space in \"" << cell << "\"";
            }
        }
    });
}

// "[rrggbb]" (or eight digits, with alpha) opens a colour span and "[-]" closes the latest one.
TEST(ShippedTexts, ColourMarksAreWellFormedAndClosed) {
    // Group 1 is what stands between the brackets: "-" for a closing mark, the hex digits for an
    // opening one. Seven digits match neither length.
    const std::regex mark(R"(\[(-|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})\])");
    each_table([&](const auto& t) {
        for (const auto& [id, row] : t.records) {
            const std::string& text = row.EN;
            SCOPED_TRACE(t.name + " row " + std::to_string(id) + ": " + text);
            int open = 0;
            // Visits each "[" in turn, so a bracket meant as plain text fails too.
            for (std::size_t at = text.find('['); at != std::string::npos; at = text.find('[', at + 1)) {
                std::smatch m;
                std::string rest = text.substr(at);
                // match_continuous ties the match to this bracket; without it a proper mark later
                // in the text would hide a broken one here. The rest is kept in a named string
                // because m points into it.
                ASSERT_TRUE(std::regex_search(rest, m, mark, std::regex_constants::match_continuous))
                    << "a bracket that is no colour mark";
                // For "[ff0000]a[00ff00]b[-]c[-]" the depth goes 1, 2, 1, 0.
                open += m[1] == "-" ? -1 : 1;
                // Checked at each mark because the final sum is not enough: "[-]a[ff0000]" ends at
                // 0 but dips to -1 on the way.
                EXPECT_GE(open, 0) << "closes a span that was never opened";
            }
            EXPECT_EQ(open, 0) << "a colour span left open";
        }
    });
}

// The ids that rule formulas and screens look up by number, taken from the game's rules.
TEST(ShippedTexts, EveryIdTheGameLooksUpHasARow) {
    // The two lists stay apart because a number means a different row in each table; 1 to 4 in the
    // second list are not the texts 1 and 4 of this one.
    const auto ui =
        ids({{1, 1},     {4, 4},     {19, 19},   {24, 24},   {69, 69},   {86, 86},   {103, 103}, {110, 114},
             {123, 123}, {137, 137}, {161, 161}, {163, 163}, {165, 165}, {168, 169}, {250, 250}, {268, 268},
             {309, 310}, {313, 314}, {333, 333}, {338, 339}, {345, 346}, {349, 349}, {352, 352}, {355, 355},
             {365, 371}, {375, 377}, {383, 384}, {401, 402}, {470, 470}});
    const auto info = ids({{1, 4},
                           {15, 16},
                           {22, 22},
                           {70, 70},
                           {72, 75},
                           {78, 80},
                           {83, 88},
                           {110, 110},
                           {160, 170},
                           {180, 191},
                           {195, 196},
                           {210, 223},
                           {230, 231},
                           {245, 257},
                           {271, 274},
                           {280, 285},
                           {289, 290},
                           {292, 295}});
    for (int id : ui) EXPECT_TRUE(ui_table().has(id)) << "interface text " << id;
    for (int id : info) EXPECT_TRUE(info_table().has(id)) << "information text " << id;
}

// Names in text_ids.hpp that stand for ids the rules fix; a slip of a digit shows the wrong text.
TEST(ShippedTexts, NamedIdsAreTheNumbersTheRulesUse) {
    namespace u = text::ui;
    namespace i = text::info;
    // The right-hand numbers are literals, so a constant that slips to another existing row fails
    // here, which a test for the row's existence would not notice. The last two entries probe a
    // function at 0 and 3.
    const std::pair<int, int> cases[] = {
        {u::kModeHunting, 345},
        {u::kModeBossRaid, 169},
        {u::kModeBaseDefense, 346},
        {u::kModeEvent, 103},
        {u::kDropPlaceUnknown, 1},
        {u::kDropPlaceLobbyZombies, 349},
        {u::kDropPlaceWeapons, 168},
        {u::kDropPlaceShop, 24},
        {u::kDroneHeroDamage, 161},
        {u::kDroneGold, 163},
        {u::kDroneItemDrop, 165},
        {u::kDroneWeaponUpgrade, 355},
        {u::kDroneCriticalDamage, 314},
        {u::kDroneCriticalChance, 313},
        {u::kDroneWallDodge, 401},
        {u::kDroneEventTime, 402},
        {u::kSpecialShotFirst, 365},
        {u::kSpecialShotLast, 371},
        {u::kSpecialTierFirst, 375},
        {u::kSpecialTierLast, 377},
        {u::kTipFirst, 110},
        {u::kTipLast, 114},
        {u::kOwnerHero, 309},
        {u::kOwnerFriend, 123},
        {u::kOwnerRobot, 333},
        {u::kOwnerSkill, 137},
        {u::kLevelReward, 384},
        {u::kLevelReached, 383},
        {u::kAdsRemoved, 470},
        {u::kThanksForSupport, 268},
        {i::kQuestTitleFirst, 160},
        {i::kQuestTitleLast, 170},
        {i::kQuestUnknown, 15},
        {i::kNoTicket, 195},
        {i::kWeaponBagFull, 196},
        {i::kBuffNameFirst, 280},
        {i::kBuffTextGold2x, 290},
        {i::kBuffTextAutoSkill, 292},
        {i::kBuffTextAutoLoot, 289},
        {i::kBuffTextEndlessAmmo, 295},
        {i::kStatSkillCharge, 230},
        {i::kStatSkillDuration, 231},
        {i::ability_name(0), 1},
        {i::ability_name(3), 4},
    };
    for (auto [named, required] : cases) EXPECT_EQ(named, required);
}

// Every constant of text_ids.hpp, read from the header itself so that a new one cannot be missed:
// its row exists with English, and a ...First / ...Last pair has every id between.
TEST(ShippedTexts, EveryNamedIdHasARow) {
    // Read from the source tree while the test runs, so LW_SOURCE_DIR must still point to it.
    const std::string header = read_file(std::string(LW_SOURCE_DIR) + "/src/core/text/text_ids.hpp");
    const std::regex space(R"(^namespace (ui|info) \{)");
    // A constant is collected only in this form: at the start of a line, with a name beginning
    // with k and a plain decimal value. The ^ works per line because the header is split first.
    const std::regex constant(R"(^inline constexpr int (k\w+) = (\d+);)");
    std::map<std::string, std::map<std::string, int>> named;  // table -> name -> id
    std::string table;
    for (const auto& line : split(header, '\n')) {
        std::smatch m;
        // The table name holds until the next matching namespace line, so constants are filed
        // under the namespace opened last.
        if (std::regex_search(line, m, space)) table = m[1];
        if (std::regex_search(line, m, constant)) {
            ASSERT_FALSE(table.empty()) << line;
            named[table][m[1]] = std::stoi(m[2]);
        }
    }
    // If the header's layout changed and the patterns matched nothing, the loops below would pass
    // without checking a single id. A table that was not found is created empty by [] and fails
    // here.
    ASSERT_GT(named["ui"].size(), 100u);  // the header was read, not skipped
    ASSERT_GT(named["info"].size(), 40u);

    for (auto& [space_name, constants] : named) {
        auto has = [&](int id) { return space_name == "ui" ? ui_table().has(id) : info_table().has(id); };
        for (const auto& [name, id] : constants) {
            EXPECT_TRUE(has(id)) << "text::" << space_name << "::" << name << " = " << id;
            // The length test leaves something before the suffix. kTipFirst becomes kTipLast, and
            // with 110 and 114 the rows 110 to 114 must exist.
            if (name.size() > 5 && name.ends_with("First")) {
                const std::string last = name.substr(0, name.size() - 5) + "Last";
                // The partner must be in the same namespace; this is fatal because at() below
                // would throw without it.
                ASSERT_TRUE(constants.contains(last)) << name << " has no " << last;
                EXPECT_LE(id, constants.at(last)) << name;
                for (int between = id; between <= constants.at(last); ++between)
                    EXPECT_TRUE(has(between)) << name << ".." << last << " lacks " << between;
            }
        }
    }
    // These ids come from functions, which the pattern for constants does not match. The numbers
    // tried are 0 to 32 and 40 to 47.
    for (int n = 0; n <= 47; ++n) {
        if (n >= 33 && n <= 39) continue;
        EXPECT_TRUE(info_table().has(text::info::ability_name(n))) << "ability " << n;
        EXPECT_TRUE(info_table().has(text::info::ability_info(n))) << "ability " << n;
    }
}

}  // namespace
