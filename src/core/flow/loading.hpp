#pragma once
// Loading scenes: wait a set time at normal speed, then load the next scene, once.
//   loading        on the way back to the lobby
//   loading_main   at boot: the intro comic until the preference "Tutorial" is set, else the lobby
//   loading_togame on the way into a battle, with a progress bar
#include <string>

#include "engine/object.hpp"
#include "engine/ref.hpp"
#include "ui/bar.hpp"

namespace core {

// What the three share: the clock and the once-only load. T is the type of Time_Next.
template <class T>
class LoadingClock : public eng::Component {
  public:
    float streamtime = 0;
    T Time_Next{};
    std::string NextScene;
    bool boolscene = false;  // the load is still to come

    void start() override;
    void update() override;

  protected:
    virtual bool writes_bgm() const { return true; }
    virtual void on_frame() {}
    virtual void go() = 0;
};

}  // namespace core

class loading : public core::LoadingClock<int> {
  protected:
    void go() override;
};

class loading_main : public core::LoadingClock<int> {
  public:
    std::string NextScene_Comic;
    void tonext();

  protected:
    void go() override { tonext(); }
};

class loading_togame : public core::LoadingClock<float> {
  public:
    eng::Ref<ui::Bar> persent_bar;
    void SetSceneName();  // loads the next scene at once

  protected:
    bool writes_bgm() const override { return false; }
    void on_frame() override;
    void go() override;
};
