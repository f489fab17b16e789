/*
 * Builds the shared pieces from the kit's widgets: the builders create them under a given parent
 * and return references that the caller places, tints or fills. Taps leave in two ways: action()
 * gives its button a typed handler and a target, while bind() adds a component holding a handler's
 * name and a target. Star rows work the other way round and take their grade as a SetStar message.
 */
#include "scenes/lobby/tab_parts.hpp"

#include <utility>

#include "core/messages.hpp"
#include "core/tables/data_table_manager.hpp"
#include "core/text/text_ids.hpp"
#include "engine/world.hpp"
#include "lobby/widgets/button_messages.hpp"

namespace scenes::lobby::parts {

namespace {

// The handler is registered in the constructor but dereferences `row`, so `row` has to be set
// before the first SetStar arrives; stars() does that right after adding the component.
class Answering_Stars : public eng::Component {
  public:
    eng::Ref<kit::StarRow> row;
    bool show_empty = true;
    Answering_Stars() {
        on(msg::SetStar, [this](int grade) {
            kit::StarRow& r = *row;
            r.set(grade);
            // Grade 2 leaves stars 0 and 1 active and switches off the rest; a later, higher grade
            // switches them on again.
            if (!show_empty)
                for (int i = 0; i < kit::StarRow::kStars; ++i)
                    r.stars[std::size_t(i)]->object().set_active(i < grade);
        });
    }
};

}  // namespace

std::string words(int id) { return DataTableManager::Instance().GetLanguageData(id); }
std::string info(int id) { return DataTableManager::Instance().GetInfortextData(id); }

kit::Vec2 size_of(eng::Object& page) {
    // A widget with either side at zero counts as not laid out yet and gets the fallback too.
    if (auto* w = page.get<ui::Widget>(); w && w->size.x > 0 && w->size.y > 0) return w->size;
    return {1192, 440};
}

ui::Label& label(eng::Object& parent, const std::string& text, float size, eng::Color colour, kit::Vec2 box,
                 ui::HAlign align) {
    ui::Label& l = kit::text(parent, text, size, colour, box);
    l.align = align;
    l.shrink_to_fit = true;
    return l;
}

ui::Button& action(eng::Object& parent, const std::string& text, kit::Style style, ui::Handler h,
                   eng::Object& target, kit::Vec2 size) {
    ui::Button& b = kit::button(parent, text, style, std::move(h), 0, size);
    b.target = target.ref();
    kit::caption(b).shrink_to_fit = true;
    return b;
}

Framed framed(eng::Object& parent, kit::Vec2 size, const std::string& sprite, float pad, float fill) {
    // The cell and the picture are children of the rim, so placing the rim moves all three. With
    // size 190 x 150, pad 10 and fill 0.78 the rim is 200 x 160, showing 5 on each side, and the
    // picture gets 148.2 x 117.
    auto& rim = kit::icon(parent, "ui_bar_fill_white", size + kit::Vec2{pad, pad});
    rim.type = ui::ImageType::Sliced;
    rim.preserve_aspect = false;
    auto& back = kit::icon(rim.object(), "ui_cell", size);
    back.type = ui::ImageType::Sliced;
    back.preserve_aspect = false;
    auto& picture = kit::icon(rim.object(), sprite, size * fill);
    picture.preserve_aspect = true;
    return {rim, picture};
}

eng::Object& node(eng::Object& parent, const std::string& name, kit::Vec2 size) {
    eng::Object& o = parent.world().create(name, &parent);
    o.add<ui::Widget>().size = size;
    return o;
}

ui::Label& left_text(eng::Object& parent, const std::string& s, float size, eng::Color c, kit::Vec2 box,
                     kit::Vec2 at) {
    ui::Label& l = kit::text(parent, s, size, c, box);
    l.align = ui::HAlign::Left;
    l.shrink_to_fit = true;
    l.object().set_local_position(at);
    return l;
}

eng::Object& stars(eng::Object& parent, float size, bool show_empty) {
    // The row starts at grade 0, and SetStar must go to the returned object, because the component
    // that answers it sits there.
    kit::StarRow& row = kit::star_row(parent, 0, size, show_empty);
    auto& answer = row.object().add<Answering_Stars>();
    answer.row = &row;
    answer.show_empty = show_empty;
    return row.object();
}

void bind(eng::Object& button, const std::string& handler, const eng::Ref<eng::Object>& target) {
    // The number to send is not set here; whoever owns the row has to fill it in.
    auto& m = button.add<BTN_MSG_INT>();
    m.functionName = handler;
    m.target = target;
}

ui::Button& price_action(eng::Object& parent, const std::string& sprite, const std::string& handler,
                         const eng::Ref<eng::Object>& target, kit::Vec2 size) {
    ui::Button& b = kit::price_button(parent, kit::Currency::Gold, 0, kit::Style::Green, "", 0, size);
    // An empty `sprite` keeps the gold icon that the kit chose for the currency.
    if (!sprite.empty()) b.object().need<kit::PriceTag>().icon->sprite = sprite;
    bind(b.object(), handler, target);
    return b;
}

eng::Object& max_plate(eng::Object& parent, kit::Vec2 size) {
    eng::Object& o = node(parent, "Max", size);
    kit::panel(o, size, kit::PanelKind::Header);
    kit::text(o, words(text::ui::kMax), kit::look::kBody, kit::look::good, {size.x - 16, size.y - 12});
    return o;
}

}  // namespace scenes::lobby::parts
