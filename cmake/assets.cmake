# Assets: tables, sound and settings are copied; art is baked from SVG into atlases.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB_RECURSE LW_ASSET_INPUTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/* ${CMAKE_SOURCE_DIR}/tools/bake/*.py)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/assets/.stamp
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/bake/bake_assets.py
          --source ${CMAKE_SOURCE_DIR}/assets --out ${CMAKE_BINARY_DIR}/assets
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/assets/.stamp
  DEPENDS ${LW_ASSET_INPUTS}
  COMMENT "Baking assets"
  VERBATIM)
add_custom_target(assets DEPENDS ${CMAKE_BINARY_DIR}/assets/.stamp)
