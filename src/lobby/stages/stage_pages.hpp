#pragma once
// The hunting panel's page of each battle mode, the base defense entry that opens at a score of
// 1000, and the ticket counts beside each page's entries.
#include <functional>
#include <vector>

#include "core/timers/lobby_link.hpp"
#include "engine/object.hpp"

namespace ui {
class Label;
}

namespace lobby {

// Shows one mode page at a time; the panel's mode tabs call "SelectInven_6_in"(mode) on it.
class Hunting_Pages : public eng::Component {
  public:
    inline static eng::Ref<Hunting_Pages> instance;  // set when it wakes
    std::vector<eng::Ref<eng::Object>> pages;        // by mode: hunting, boss raid, base defense, event
    std::function<void(int)> on_select;              // lights the mode's tab
    int UI_6_IN_STATE = 0;

    void awake() override;
    void on_destroy() override;
    void Select(int mode);
};

// The best base-defense score, and the entry that starts at 1000 kills once that score is reached.
class Defense_Entry : public eng::Component {
  public:
    static constexpr int kOpensAt = 1000;
    eng::Ref<ui::Label> Label_Score_Basedefense;
    eng::Ref<eng::Object> Ob_Basedefense_1000, Ob_Basedefense_1000_lock;
    void on_enable() override;
    void SetUI_Once();
};

// A label that shows the wallet's count of one ticket kind.
class Ticket_Count : public eng::Component {
  public:
    core::TicketKind kind = core::TicketKind::Occupation;
    eng::Ref<ui::Label> label;
    void update() override;
};

// On a scroll list of stage cards: the first time it shows, it scrolls to the next stage to play
// of its mode; afterwards the list keeps the player's place.
class Scroll_To_Next : public eng::Component {
  public:
    int mode = 0;
    void start() override;
};

}  // namespace lobby
