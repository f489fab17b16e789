#include "lobby/display/tip_text.hpp"

#include "core/tables/data_table_manager.hpp"
#include "core/text/text_ids.hpp"
#include "engine/world.hpp"

void TipText::start() {
    // Only the look depends on it, so it draws from the looks' generator.
    const int id = world().looks().range(text::ui::kTipFirst, text::ui::kTipLast + 1);
    Label_TipText->text = DataTableManager::Instance->GetLanguageData(id);
}
