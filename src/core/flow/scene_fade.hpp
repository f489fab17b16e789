#pragma once
// The faders that end a scene: a full-screen sprite fades in or out, and then the next scene
// loads. NextScene_Alpha_Main ends the logo scene and picks the consent scene or, once consent is
// stored, the one after it; NextScene_Alpha is its plain twin.
#include <string>

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"
#include "engine/routine.hpp"
#include "ui/image.hpp"

enum class TYPE { FadeIn = 0, FadeOut = 1, R3 = 2, R4 = 3 };

namespace core {

// What the twins share: the fade, and the routine "GOnext" that waits and moves on.
class SceneFade : public eng::Component {
  public:
    eng::Ref<ui::Image> ThisSprite;
    float TransTime = 0;  // seconds of the fade
    float WaitTime = 0;   // seconds between the fade's end and the load
    std::string NextScne;
    TYPE ThisType = TYPE::FadeIn;
    eng::Color ThisColor;  // the sprite's colour when the fade began
    float AlphaFloat = 0;
    bool UseIt = false;  // the fade has ended

    void start() override;
    void update() override;
    eng::Routine GOnext();

  protected:
    virtual void fade_in_done() = 0;  // a fade-in reached full opacity
    virtual void move_on() = 0;       // "GOnext" has waited
};

}  // namespace core

class NextScene_Alpha_Main : public core::SceneFade {
  public:
    std::string NextScne_Agreed = "1_AD";

    NextScene_Alpha_Main();
    // The scene after consent once "GDPR_COUNTY_AGREE" is stored, else the consent scene.
    void toscene_go();

  protected:
    void fade_in_done() override;
    void move_on() override { toscene_go(); }
};

class NextScene_Alpha : public core::SceneFade {
  public:
    void start() override;  // fades the sprite on its own object

  protected:
    void fade_in_done() override;
    void move_on() override;
};
