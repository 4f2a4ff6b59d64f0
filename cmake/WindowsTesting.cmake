# Testing in the Windows cross build: GoogleTest compiled from the sources of
# Debian's googletest package, and every test executable run under Wine through
# the build tree's wine-run wrapper, in a Wine prefix of the build tree's own.
set(HEX2ASCII_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's sources, built for Windows")
set(BUILD_GMOCK OFF CACHE BOOL "The tests use GoogleTest alone" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "GoogleTest is linked into the tests, never installed" FORCE)
# SYSTEM: GoogleTest's headers stay outside our warnings-are-errors, as installed
# ones are. It names its targets GTest::gtest and GTest::gtest_main, as
# find_package(GTest) does on Linux.
add_subdirectory(${HEX2ASCII_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

find_program(HEX2ASCII_WINE NAMES wine64 HINTS /usr/lib/wine REQUIRED)
# The server itself: Debian's wineserver is a script that adds -p0 to what it is given.
find_program(HEX2ASCII_WINESERVER NAMES wineserver64 wineserver HINTS /usr/lib/wine REQUIRED)
set(HEX2ASCII_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(HEX2ASCII_WINE_REGISTRY ${CMAKE_CURRENT_LIST_DIR}/wine-prefix.reg)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Every executable target made from here on runs through it: add_test's and
# gtest_discover_tests' commands, and the listing of each test executable's tests.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)

# The prefix is made here, once per build tree, as ctest lists each executable's
# tests through the wrapper before it runs any test; the wrapper makes it again,
# under a lock, should it be gone. After the last test the prefix's wineserver is
# ended, so that no Wine process outlives the ctest run: every test that runs
# under Wine requires this fixture.
execute_process(COMMAND ${CMAKE_BINARY_DIR}/wine-run --prefix RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "The Wine prefix ${HEX2ASCII_WINE_PREFIX} could not be made")
endif()
set(HEX2ASCII_TEST_FIXTURE wine)
add_test(NAME wine.stop COMMAND ${CMAKE_BINARY_DIR}/wine-run --stop)
set_tests_properties(wine.stop PROPERTIES FIXTURES_CLEANUP ${HEX2ASCII_TEST_FIXTURE})
