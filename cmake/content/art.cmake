# Bakes the game's pictures (SVG and pixel-art scripts under tools/art/, hand-written
# SVG under content/art/) into ${SINGOFF_DATA_DIR}/art. The bake skips pictures whose
# source is unchanged, so touching one script costs only the pictures it draws.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

file(GLOB_RECURSE singoff_art_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/tools/art/*.py
  ${PROJECT_SOURCE_DIR}/content/art/*.svg)
set(singoff_art_stamp ${CMAKE_CURRENT_BINARY_DIR}/art.stamp)

add_custom_command(
  OUTPUT ${singoff_art_stamp}
  # no bytecode caches written into the source tree
  COMMAND ${CMAKE_COMMAND} -E env PYTHONDONTWRITEBYTECODE=1
          ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/art/bake.py
          --out ${SINGOFF_DATA_DIR}/art
          --cache ${CMAKE_CURRENT_BINARY_DIR}/art-bake-cache.json --rsvg ${RSVG_CONVERT}
  # dialogue frame pictures are addressed as Conversation/<story>, outside art/
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${SINGOFF_DATA_DIR}/art/conversation ${SINGOFF_DATA_DIR}/Conversation
  COMMAND ${CMAKE_COMMAND} -E touch ${singoff_art_stamp}
  DEPENDS ${singoff_art_sources}
  COMMENT "Baking art into ${SINGOFF_DATA_DIR}/art"
  VERBATIM)
add_custom_target(singoff_art DEPENDS ${singoff_art_stamp})
add_dependencies(singoff_data singoff_art)
