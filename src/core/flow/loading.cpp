/*
 * Counts frame time up to Time_Next and then loads the following scene, with subclasses supplying
 * the load and any per-frame drawing.
 */
#include "core/flow/loading.hpp"

#include "core/services.hpp"
#include "engine/world.hpp"

namespace core {

template <class T>
void LoadingClock<T>::start() {
    world().set_time_scale(1);
    boolscene = true;
    streamtime = 0;
    if (writes_bgm()) prefs().set_int("bgm", 0);
}

template <class T>
void LoadingClock<T>::update() {
    streamtime += float(world().time().delta);
    on_frame();
    if (streamtime >= float(Time_Next) && boolscene) {
        go();
        boolscene = false;  // frames may go on before the load: it happens once
    }
}

// The template bodies live in this source file, so each Time_Next type in use needs its own line
// here to link.
template class LoadingClock<int>;
template class LoadingClock<float>;

}  // namespace core

void loading::go() { world().load_scene(NextScene); }

void loading_main::tonext() {
    world().load_scene(core::prefs().get_int("Tutorial") != 0 ? NextScene : NextScene_Comic);
    boolscene = false;
}

void loading_togame::SetSceneName() { world().load_scene(NextScene); }

void loading_togame::on_frame() {
    // At 1.5 of 3 seconds the bar stands at 0.5; a wait of zero shows it full.
    if (persent_bar) persent_bar->set_value(Time_Next > 0 ? streamtime / Time_Next : 1.f);
}

void loading_togame::go() { world().load_scene(NextScene); }
