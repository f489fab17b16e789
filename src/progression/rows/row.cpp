/*
 * Supplies the redraw cycle of the rows and the small helpers their SetUI methods use. start draws
 * once, on_enable draws again on later activations, and PeriodicRow repeats the draw on a timer.
 * The helpers skip unset references, so a row may lack parts.
 */
#include "progression/rows/row.hpp"

#include <fmt/format.h>
#include <cmath>

#include "core/messages.hpp"
#include "engine/world.hpp"
#include "lobby/wallet/game_script_qvn.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"

namespace rows {

// The first showing is drawn by start, so a row never draws twice before its first frame.
void Row::start() {
    if (StartBool) return;
    SetUI();
    StartBool = true;
}

void Row::on_enable() {
    // An activation before start is ignored, since start will draw.
    if (StartBool) SetUI();
}

void PeriodicRow::update() {
    if (Stream_Time > Time_Repeat) {
        SetUI();
        Stream_Time = 0;
    } else {
        Stream_Time += float(world().time().delta);
    }
}

void show(const eng::Ref<eng::Object>& o, bool on) {
    if (eng::Object* p = o.get()) p->set_active(on);
}

void hand_number(const eng::Ref<eng::Object>& button, int numb) {
    if (eng::Object* p = button.get()) p->send(msg::SetNum, numb);
}

void dim(const eng::Ref<ui::Image>& sprite, bool affordable, float dimmed) {
    if (ui::Image* s = sprite.get()) s->color.a = affordable ? 1.0f : dimmed;
}

void write(const eng::Ref<ui::Label>& label, const std::string& text) {
    if (ui::Label* l = label.get()) l->text = text;
}

long long held(int code) {
    const GameScript_QVN* w = GameScript_QVN::instance.get();
    // Without a wallet, nothing with a price above zero looks affordable.
    if (!w) return 0;
    if (code == kSkillPoints) return w->Now_Sp();
    if (code == kGems) return w->Now_Gem();
    // Code 103 reads material 3, while 35 and 39 are material indexes already.
    if (code >= 100 && code <= 109) return w->Now_Material(code - 100);
    if (code == 35 || code == 39) return w->Now_Material(code);
    return w->Now_Gold();
}

std::string price_text(long long amount) {
    if (amount == 0) return "0";
    // The sign is set aside so that it isn't counted as a digit; otherwise -123 would become
    // "-,123". 1234567 gives "1,234,567".
    const bool negative = amount < 0;
    std::string digits = std::to_string(negative ? -amount : amount), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string number_text(double value) {
    // The finite test keeps infinity and NaN out of the integer cast.
    if (std::isfinite(value) && value == std::trunc(value)) return fmt::format("{}", (long long)value);
    std::string s = fmt::format("{:.4f}", value);
    while (!s.empty() && s.back() == '0') s.pop_back();
    // 2.00001 prints as "2.0000", and trimming its zeros leaves "2.".
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace rows
