#pragma once

namespace app {
const char* version();
// Where the build put the baked assets; the game also looks beside its program.
const char* asset_dir();
}  // namespace app
