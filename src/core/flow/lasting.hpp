#pragma once
// Small components of the lasting managers' object.
#include <string>

#include "engine/object.hpp"
#include "engine/ref.hpp"

// The build's version, written to the preference "VERSION" when it wakes.
class Global_GameData : public eng::Component {
  public:
    inline static eng::Ref<Global_GameData> instance;
    std::string Version;

    void awake() override;
};

// Keeps its object across scene loads once it starts.
class Main_DontDes : public eng::Component {
  public:
    void start() override;
};

// Placeholder of the automatic backup: it does nothing.
class AutoBackup : public eng::Component {};

// Logs when the game goes to the background and comes back.
class BackGroundManager : public eng::Component {
  public:
    void on_application_pause(bool paused) override;
};
