#pragma once
// Where shots find the item registry's number templates and hit effects.
#include "engine/object.hpp"

namespace shots {
// Number template `kind` of the registry; null when there is no registry or no such entry.
const eng::Template* registry_number(int kind);
}  // namespace shots
