#pragma once
// The lobby tutorial, shown in the lobby screen's tutorial overlay: a few pages on what a new
// player cannot guess. Opened once per installation by the options panel, and again from its
// tutorial button.
#include "engine/ref.hpp"
#include "lobby/comic/comic_script.hpp"

class Lobby_Tutorial : public Page_Book {
  public:
    inline static eng::Ref<Lobby_Tutorial> instance;  // set when it wakes
    static constexpr int kOverlay = 1;

    Lobby_Tutorial();
    void awake() override;
    // Shows the overlay at page 1.
    void totutorial();
    // Back to the lobby; the next opening starts at page 1 again.
    void End() override;
    void toend() { End(); }
    void SetUI_Intutorial() { SetUI(); }
};
