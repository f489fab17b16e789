/*
 * Hands out the version and asset folder set at build time.
 */
#include "app/version.hpp"

namespace app {
const char* version() { return LW_VERSION; }
const char* asset_dir() { return LW_ASSET_DIR; }
}  // namespace app
