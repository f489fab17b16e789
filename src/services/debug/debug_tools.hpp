#pragma once
// Tools for the makers: an on-screen log of the last five lines, and two test screens (text lookups
// and a sheet download written to the log). Nothing in the game calls them; the test screens
// scene places them.
//
//   DebugManager::instance->GetData("drone spawned");
#include <array>
#include <memory>
#include <string>

#include "engine/object.hpp"
#include "engine/ref.hpp"

namespace plat {
class Request;
}
namespace ui {
class Label;
}

class DebugManager : public eng::Component {
  public:
    static constexpr int kLines = 5;
    static constexpr float kLineHeight = 20;  // canvas pixels; the lines stand from the top edge

    inline static eng::Ref<DebugManager> instance;  // set when it starts
    bool TestMode = false;                          // shows the lines; they are kept either way
    std::array<std::string, kLines> DebugText;      // entry 0 is the newest

    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

    // Adds a line stamped with the local date and time; the oldest of five drops out.
    void GetData(const std::string& text);

  private:
    void build_lines();
    std::array<eng::Ref<ui::Label>, kLines> lines_;
    eng::Ref<eng::Object> canvas_;
};

// Buttons over the screen: two that do nothing, and one that logs a language row in four languages.
class Test : public eng::Component {
  public:
    int idid = 1;      // row of the interface-text table
    std::string Name;  // not read
    // Where the first button's top-left corner stands, from the screen's top-left: a scene with
    // the debug log shown moves them below its lines.
    float Left = 0, Down = 0;

    void on_gui() override;
    // Logs the row's English, Korean, Russian and Japanese texts, in that order.
    void Language();
};

// Downloads one tab of the makers' spreadsheet as comma-separated text and logs it. Without a
// host in the settings no request is made.
class Test_Sheetdown : public eng::Component {
  public:
    static constexpr const char* kTabId = "0";

    std::string Host;            // the spreadsheet service; the setting "sheet_host" when empty
    std::string URL_SHEET;       // the spreadsheet id; the setting "sheet_id" when empty
    std::string url_intostring;  // the address formed when it starts
    std::string Downloaded;      // the last text that arrived

    void start() override;
    eng::Routine GetSheet_down_1(std::string url);

    // host, "/spreadsheets/u/0/d/", the escaped id, "/export?format=csv&id=", the id again, "&gid=", tab.
    static std::string Address(std::string_view host, std::string_view sheet_id, std::string_view tab);
};
