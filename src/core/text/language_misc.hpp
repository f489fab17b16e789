#pragma once
// Small language components: a fixed test text, a language forced for testing, and the game-name
// label that only the Korean, Japanese and Chinese title screens show.
#include <string>
#include <string_view>

#include "core/tables/instance_ref.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"

class Language_Core : public eng::Component {
  public:
    inline static core::InstanceRef<Language_Core> instance;
    void awake() override;
    // "T001" and "T002" in the player's language (Korean, Japanese, Chinese, else English);
    // "Error _001" for any other code.
    std::string OutText(std::string_view code) const;
};

class Language_Test : public eng::Component {
  public:
    enum Language { English = 0, Korean = 1, Janpan = 2, Chianese = 3 };
    bool TestMode = false;
    Language Language_ = English;
    // In test mode, writes Language_ to the preference "Language".
    void awake() override;
};

class Main_Start : public eng::Component {
  public:
    eng::Ref<eng::Object> UI_LABEL_GAMENAME;
    // Shows the game-name label for languages 1 to 3 and hides it otherwise.
    void start() override;
};
