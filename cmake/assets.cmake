# Assets: tables and settings are copied; art is baked from SVG into atlases, sound from ABC tunes
# and sox recipes. The baker caches by content hash in bake-cache/, so it can run on any change.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB_RECURSE LW_ASSET_INPUTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/* ${CMAKE_SOURCE_DIR}/tools/bake/*.py)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/assets/.stamp
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/bake/bake_assets.py
          --source ${CMAKE_SOURCE_DIR}/assets --out ${CMAKE_BINARY_DIR}/assets --cache ${CMAKE_BINARY_DIR}/bake-cache
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/assets/.stamp
  DEPENDS ${LW_ASSET_INPUTS}
  COMMENT "Baking assets"
  VERBATIM)
add_custom_target(assets DEPENDS ${CMAKE_BINARY_DIR}/assets/.stamp)

file(GLOB LW_BAKE_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/tools/test_*.py)
if(LW_BAKE_TESTS)
  add_test(NAME bake COMMAND ${Python3_EXECUTABLE} -m unittest discover -s ${CMAKE_SOURCE_DIR}/tests/tools -p "test_*.py")
  set_tests_properties(bake PROPERTIES ENVIRONMENT "LW_BAKED_ASSETS=${CMAKE_BINARY_DIR}/assets")
endif()

# Review pictures: one contact sheet per art folder in sheets/.
add_custom_target(sheets
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/bake/contact_sheet.py ${CMAKE_BINARY_DIR}/assets
          ${CMAKE_BINARY_DIR}/sheets --families ${CMAKE_SOURCE_DIR}/assets/art
  DEPENDS assets
  COMMENT "Drawing contact sheets into sheets/"
  VERBATIM)
