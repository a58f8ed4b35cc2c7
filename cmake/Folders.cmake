# The standard library and JSON headers most files parse, precompiled once for
# the whole build (SINGOFF_PCH): the engine library builds the header and every
# folder library and test program reuses it (their other flags are the same; a
# header that could not be used is an error under -Werror). Only headers that
# never change go here: a project header in the list would rebuild everything
# when touched.
set(SINGOFF_PCH_HEADERS
  <algorithm> <array> <cstdint> <functional> <map> <memory> <optional>
  <string> <string_view> <utility> <variant> <vector>
  <nlohmann/json.hpp>)

function(singoff_precompile target)
  if(NOT SINGOFF_PCH)
    return()
  endif()
  if(target STREQUAL "singoff_platform")
    target_precompile_headers(${target} PRIVATE ${SINGOFF_PCH_HEADERS})
  else()
    target_precompile_headers(${target} REUSE_FROM singoff_platform)
  endif()
endfunction()

# singoff_folder_library(NAME DEPS...) builds every .cpp under the current
# source folder into the static library singoff_NAME. Folders add files by
# just creating them; only dependencies are declared here.
function(singoff_folder_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(singoff_${name} STATIC ${sources})
    singoff_precompile(singoff_${name})
    set(scope PUBLIC)
  else()
    add_library(singoff_${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(singoff_${name} ${scope} ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(singoff_${name} ${scope} ${ARGN})
endfunction()

# singoff_folder_tests(NAME LIBS...) builds every .cpp under the current test
# folder into one GoogleTest program test_NAME and registers its tests.
function(singoff_folder_tests name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  singoff_precompile(test_${name})
  target_link_libraries(test_${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(test_${name} PRIVATE
    SINGOFF_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    SINGOFF_BINARY_DIR="${CMAKE_BINARY_DIR}"
    SINGOFF_DATA_DIR="${SINGOFF_DATA_DIR}")
  include(GoogleTest)
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name})
endfunction()
