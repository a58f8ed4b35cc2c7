# The data folder the game reads: the authored content/ tree, plus rendered
# audio and baked pictures (build outputs, never committed).
if(SINGOFF_BUILD_CONTENT)
  add_custom_target(singoff_content_copy ALL
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/content ${SINGOFF_DATA_DIR}
    COMMENT "Staging content/ into the data folder")
  add_custom_target(singoff_data ALL DEPENDS singoff_content_copy)
  # Each content pipeline adds its outputs to singoff_data.
  file(GLOB content_pipelines CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/content/*.cmake)
  foreach(pipeline ${content_pipelines})
    include(${pipeline})
  endforeach()
else()
  add_custom_target(singoff_data)
endif()
