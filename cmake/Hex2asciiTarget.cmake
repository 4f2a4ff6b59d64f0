# Settings every target of our own shares: warnings are errors here, never in
# the third-party headers we include.
function(hex2ascii_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()

# A GoogleTest executable of ours, registered with ctest test by test. Where the
# tests run under an emulator, each requires its fixture (HEX2ASCII_TEST_FIXTURE),
# and listing them may take as long as Wine takes to start on a busy machine.
function(hex2ascii_unit_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  hex2ascii_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  set(properties "")
  if(HEX2ASCII_TEST_FIXTURE)
    set(properties DISCOVERY_TIMEOUT 120 PROPERTIES FIXTURES_REQUIRED ${HEX2ASCII_TEST_FIXTURE})
  endif()
  gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST ${properties})
endfunction()

# Embeds resources into an executable: RESOURCES is a list of
# name|type|language|file (type RCData or GroupIcon), regenerated when a file
# changes, and links the lookup in that table.
function(hex2ascii_add_resources target)
  cmake_parse_arguments(ARG "" "" "RESOURCES" ${ARGN})
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
  set(files "")
  foreach(entry IN LISTS ARG_RESOURCES)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 3 file)
    list(APPEND files ${file})
  endforeach()
  string(REPLACE ";" "\\;" entries "${ARG_RESOURCES}")
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} "-DENTRIES=${entries}" -DOUTPUT=${output}
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedResources.cmake
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/EmbedResources.cmake
    COMMENT "Embedding the resources of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output} ${PROJECT_SOURCE_DIR}/vcl/Resources.cpp)
endfunction()
