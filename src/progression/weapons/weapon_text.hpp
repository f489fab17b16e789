#pragma once
// Small pieces the weapon screen and its dialogs share: sprite names, the table row, the name label.
#include <string>

#include "engine/ref.hpp"

struct RefWeapons;
namespace ui {
class Label;
}

namespace weapons {

std::string icon_of(int key);          // "g" + key
std::string stone_icon(int material);  // "m_" + material
// The weapon table's row; a missing key throws.
const RefWeapons& row_of(int key);
// The weapon's name in its star colour.
void name_label(const eng::Ref<ui::Label>& label, int key);

}  // namespace weapons
