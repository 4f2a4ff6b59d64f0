# Settings every target of our own shares: the warnings (errors where
# HEX2ASCII_WERROR is on), never those of the third-party headers we include.
function(hex2ascii_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<BOOL:${HEX2ASCII_WERROR}>:-Werror>)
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
  target_sources(${target} PRIVATE ${output} ${PROJECT_SOURCE_DIR}/vcl/streaming/Resources.cpp)
endfunction()

# A small Windows program or DLL that a Linux build runs under Wine (a test's
# helper, a benchmark's reference), built with the cross compiler of the windows
# preset from SOURCES, with our warnings as errors and the runtime linked in;
# RESOURCES are .rc files compiled by windres into it (DEPENDS: the files they
# name), OPTIONS add to the compiler's (-shared, -mwindows), LIBRARIES (-lmsi) follow the sources.
function(hex2ascii_cross_build output)
  cmake_parse_arguments(ARG "" "" "SOURCES;RESOURCES;DEPENDS;OPTIONS;LIBRARIES" ${ARGN})
  find_program(HEX2ASCII_MINGW_CXX NAMES x86_64-w64-mingw32-g++-posix REQUIRED)
  get_filename_component(directory ${output} DIRECTORY)
  get_filename_component(name ${output} NAME)
  set(objects "")
  foreach(script IN LISTS ARG_RESOURCES)
    find_program(HEX2ASCII_MINGW_WINDRES NAMES x86_64-w64-mingw32-windres REQUIRED)
    get_filename_component(stem ${script} NAME_WE)
    set(object ${directory}/${stem}.res)
    add_custom_command(OUTPUT ${object}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${directory}
      COMMAND ${HEX2ASCII_MINGW_WINDRES} -O coff -i ${script} -o ${object}
      DEPENDS ${script} ${ARG_DEPENDS}
      COMMENT "Compiling the resources of ${name}"
      VERBATIM)
    list(APPEND objects ${object})
  endforeach()
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${directory}
    COMMAND ${HEX2ASCII_MINGW_CXX} -std=c++20 -O2 -Wall -Wextra -Wpedantic -Werror -static ${ARG_OPTIONS}
            -o ${output} ${ARG_SOURCES} ${objects} ${ARG_LIBRARIES}
    DEPENDS ${ARG_SOURCES} ${objects}
    COMMENT "Cross-building ${name} for Windows"
    VERBATIM)
endfunction()
