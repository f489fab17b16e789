/*
 * Holds the small components that lobby buttons and widgets are built from: number messages, a
 * star row, a price button that dims and navigation buttons. The price button polls the wallet on
 * a timer, while the others react to a message, a click or the back key. Navigation either loads a
 * scene or sets the page fields of the lobby screen and then sends it a message to open the tab.
 */
#include "lobby/widgets/button_messages.hpp"

#include "core/messages.hpp"
#include "core/services.hpp"
#include "engine/input.hpp"
#include "engine/world.hpp"
#include "lobby/effect_manager.hpp"
#include "lobby/main/game_script_ui.hpp"
#include "lobby/widgets/lobby_wallet.hpp"
#include "ui/image.hpp"

namespace {

void press_sound() {
    if (auto* fx = EffectManager::instance.get()) fx->AudioPlay(0);
}

// Makes a widget on the object take the pointer, so that its events reach the components.
void take_pointer(eng::Object& o) {
    if (auto* w = o.get<ui::Widget>()) w->takes_pointer = true;
}

}  // namespace

// ---- button messages ----

BTN_MSG_INT::BTN_MSG_INT() {
    on(msg::SetNum, &BTN_MSG_INT::SetNum);
    on(msg::LockThis, &BTN_MSG_INT::LockThis);
}

BtnMsg::BtnMsg() { on(msg::GetNumb_, &BtnMsg::GetNumb_); }

// ---- star row ----

Set_Star_Grade::Set_Star_Grade() { on(msg::SetStar, &Set_Star_Grade::SetStar); }

// Grades above 5 reuse the same five images with a second sprite. Grade 3 shows three full and two
// empty stars; grade 7 shows two of star_full_2 and three of star_full.
void Set_Star_Grade::SetStar(int grade) {
    constexpr int kStars = 5;
    for (int i = 0; i < kStars && i < int(Sprite_Star.size()); ++i) {
        ui::Image& star = *Sprite_Star[std::size_t(i)];
        if (grade <= kStars)
            star.sprite = i < grade ? "star_full" : "star_empty";
        else
            star.sprite = i < grade - kStars ? "star_full_2" : "star_full";
    }
}

// ---- price button ----

void Btn_Alpha_Gold::start() {
    SetUI();
    // Keeps on_enable from refreshing before start has run; later activations then refresh at once
    // instead of waiting for the timer.
    StartBool = true;
}

void Btn_Alpha_Gold::on_enable() {
    if (StartBool) SetUI();
}

void Btn_Alpha_Gold::update() {
    if (Stream_Time > Time_Repeat) {
        SetUI();
        Stream_Time = 0;
    } else {
        Stream_Time += float(world().time().delta);
    }
}

void Btn_Alpha_Gold::SetUI() {
    switch (TSA) {
        case Type_State_ALPHA::GOLD:
            Value_Now = lobby_wallet::gold();
            break;
        case Type_State_ALPHA::GEM:
            Value_Now = lobby_wallet::gem();
            break;
        case Type_State_ALPHA::GOLD_ADDED:
            Value_Now = lobby_wallet::gold_added();
            break;
        // No balance is read for this type, so Value_Now keeps whatever it already holds.
        case Type_State_ALPHA::STONE:
            break;
    }
    CheckBtn();
}

void Btn_Alpha_Gold::CheckBtn() {
    // An exact match counts as affordable: with a need of 500, a balance of 500 is opaque and 499
    // is dimmed.
    if (auto* sprite = Sprite_Btn.get()) sprite->color.a = Value_Need <= Value_Now ? 1.f : kDimmed;
}

// ---- navigation ----

void Button_ToScene::awake() { take_pointer(object()); }

void Button_ToScene::on_click() {
    press_sound();
    world().load_scene(NEXTSCENE);
}

void ToBackBtn::update() {
    if (!world().service<eng::Input>().key_pressed(eng::Key::Back)) return;
    press_sound();
    world().load_scene(BackScene);
}

namespace {
GameScript_UI* screen() { return GameScript_UI::instance.get(); }
}  // namespace

void Button_ToSelectBot::awake() { take_pointer(object()); }

void Button_ToSelectBot::on_click() {
    GameScript_UI* ui = screen();
    if (!ui) return;
    // The page fields are set before the message goes out, so they are in place when the screen
    // handles it. Other states return without opening anything.
    switch (STATE_IGAWDA) {
        case State_SB::ABILITY:
            ui->UI_1_IN_STATE = 0;
            ui->UI_1_1_IN_STATE = 0;
            break;
        case State_SB::SKILL:
            ui->UI_1_IN_STATE = 1;
            break;
        default:
            return;
    }
    ui->object().send(GameScript_UI::selectbot_msg, GameScript_UI::Hero);
}

void Button_ToShop::awake() { take_pointer(object()); }

void Button_ToShop::on_click() {
    GameScript_UI* ui = screen();
    if (!ui) return;
    switch (STATE_IGAWDA) {
        case State_Toshop::GOLD:
            ui->UI_5_IN_STATE = 0;
            ui->UI_5_1_IN_STATE = 2;
            break;
        case State_Toshop::GEM:
            ui->UI_5_IN_STATE = 0;
            ui->UI_5_1_IN_STATE = 1;
            break;
        case State_Toshop::EVNET:
            ui->UI_5_IN_STATE = 0;
            ui->UI_5_1_IN_STATE = 0;
            break;
        // Unlike the hero button, other states still open the shop, on the pages last set.
        default:
            break;
    }
    ui->object().send(GameScript_UI::selectbot_msg, GameScript_UI::Shop);
}

void Button_ToUpgrade::awake() { take_pointer(object()); }

void Button_ToUpgrade::on_click() {
    const int page = int(STATE_IGAWDA);
    // Stored before the scene loads, so the page is there for the new scene to read; a value out
    // of range leaves the old one.
    if (page >= 0 && page <= int(State_Toshop::UP4)) core::prefs().set_int("UPGRADE", page);
    press_sound();
    world().load_scene(std::string(kScene));
}
