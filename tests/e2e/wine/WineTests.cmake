# The end-to-end tests against the Windows program of HEX2ASCII_WINDOWS_BUILD,
# each under Wine on a desktop of its own, in the Wine prefix of that build tree
# (made by its wine-run, with the font replacements), whose server the fixture
# ends after the last test. Wine's processes of a session (explorer.exe with the
# clipboard manager) are bound to its display, so each test ends the prefix's
# server as it ends, and no two of these tests run at once; beside the Linux
# tests they may. The test-only variants are the Windows build's hex2ascii-NAME.exe
# beside the program: a test whose variant it lacks is skipped, naming it.
set(windowsProgram ${HEX2ASCII_WINDOWS_BUILD}/shell/hex2ascii.exe)
set(wineRun ${HEX2ASCII_WINDOWS_BUILD}/wine-run)
find_program(HEX2ASCII_WINE_LOADER NAMES wine64 HINTS /usr/lib/wine REQUIRED)
# The server itself: Debian's wineserver is a script around it.
find_program(HEX2ASCII_WINESERVER NAMES wineserver64 wineserver HINTS /usr/lib/wine REQUIRED)

# The helper that tells when a program under Wine has handled its input, and the
# hook it puts into the program; and the one that reports what Windows shows of an
# installation (InstallProbe.cpp); built with the cross compiler that builds the
# Windows program.
set(wineHelpers ${CMAKE_CURRENT_BINARY_DIR}/wine)
hex2ascii_cross_build(${wineHelpers}/input-probe.exe SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/wine/InputProbe.cpp)
hex2ascii_cross_build(${wineHelpers}/e2e-probe-hook.dll SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/wine/ProbeHook.cpp
  OPTIONS -shared)
hex2ascii_cross_build(${wineHelpers}/install-probe.exe SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/wine/InstallProbe.cpp
  LIBRARIES -lmsi -lole32 -lshell32 -luuid)
# The screen reader's view through MSAA (MsaaClient.cpp).
hex2ascii_cross_build(${wineHelpers}/msaa-client.exe SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/wine/MsaaClient.cpp
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/wine/MsaaText.h
  LIBRARIES -loleacc -lole32 -loleaut32 -luuid -lshell32)
# And the events it hears (MsaaEvents.cpp).
hex2ascii_cross_build(${wineHelpers}/msaa-events.exe SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/wine/MsaaEvents.cpp
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/wine/MsaaText.h
  LIBRARIES -loleacc -lole32 -loleaut32 -luuid -lshell32)
add_custom_target(e2e_wine_helpers DEPENDS ${wineHelpers}/input-probe.exe ${wineHelpers}/e2e-probe-hook.dll
  ${wineHelpers}/install-probe.exe ${wineHelpers}/msaa-client.exe ${wineHelpers}/msaa-events.exe)
add_dependencies(e2e_harness e2e_wine_helpers)
target_compile_definitions(e2e_harness PRIVATE HEX2ASCII_WINE_LOADER="${HEX2ASCII_WINE_LOADER}"
  HEX2ASCII_WINESERVER="${HEX2ASCII_WINESERVER}" HEX2ASCII_WINE_INPUT_PROBE="${wineHelpers}/input-probe.exe")

add_test(NAME e2e.wine.prefix COMMAND ${wineRun} --prefix)
set_tests_properties(e2e.wine.prefix PROPERTIES FIXTURES_SETUP e2e_wine RESOURCE_LOCK e2e_wine TIMEOUT 300)
add_test(NAME e2e.wine.stop COMMAND ${wineRun} --stop)
set_tests_properties(e2e.wine.stop PROPERTIES FIXTURES_CLEANUP e2e_wine RESOURCE_LOCK e2e_wine)
set(wineProperties FIXTURES_REQUIRED e2e_wine RESOURCE_LOCK e2e_wine
  ENVIRONMENT HEX2ASCII_EXE=${windowsProgram}
  ENVIRONMENT_MODIFICATION HEX2ASCII_WINE_PREFIX=set:${HEX2ASCII_WINDOWS_BUILD}/wine-prefix)
# The screen's resolution of Xft.dpi means nothing to Wine, which keeps its own in the prefix.
gtest_discover_tests(e2e_main_window_test TEST_PREFIX e2e.wine. NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST
  TEST_FILTER "-*HighResolutionTest.*"
  PROPERTIES ${wineProperties})
gtest_discover_tests(e2e_random_input_test TEST_PREFIX e2e.wine. NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST
  PROPERTIES ${wineProperties} TIMEOUT 900)
if(TARGET e2e_lifecycle_test)
  # Signals, the X server and DISPLAY mean nothing to a Windows program.
  gtest_discover_tests(e2e_lifecycle_test TEST_PREFIX e2e.wine. NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST
    TEST_FILTER "-*SignalTest.*:LifecycleTest.LostXServer*:*NoDisplayTest.*"
    PROPERTIES ${wineProperties})
endif()

# The program as a Windows screen reader reads it, through MSAA.
hex2ascii_e2e_executable(e2e_msaa_test SOURCES MsaaTest.cpp MsaaEventsTest.cpp harness/ProgramFixture.cpp
  harness/WinEventListener.cpp)
target_compile_definitions(e2e_msaa_test PRIVATE HEX2ASCII_MSAA_CLIENT="${wineHelpers}/msaa-client.exe"
  HEX2ASCII_MSAA_EVENTS="${wineHelpers}/msaa-events.exe")
gtest_discover_tests(e2e_msaa_test TEST_PREFIX e2e.wine. NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST
  PROPERTIES ${wineProperties})

# The installer of that build tree (its windows preset builds it) installed with
# msiexec into the prefix, its program run from the Start menu's shortcut and used,
# and uninstalled again. A test of its own, registered by name, as its environment
# carries one variable more than gtest_discover_tests can pass.
set(windowsInstaller ${HEX2ASCII_WINDOWS_BUILD}/packaging/hex2ascii-${PROJECT_VERSION}.msi)
hex2ascii_e2e_executable(e2e_installer_test SOURCES InstallerTest.cpp)
target_compile_definitions(e2e_installer_test PRIVATE HEX2ASCII_INSTALL_PROBE="${wineHelpers}/install-probe.exe"
  HEX2ASCII_PROGRAM_ICON="${PROJECT_SOURCE_DIR}/shell/MAINICON.ico")
set(installerTest InstallerTest.InstallsForTheUserRunsFromTheStartMenuAndUninstallsWithoutATrace)
add_test(NAME e2e.wine.${installerTest} COMMAND e2e_installer_test --gtest_filter=${installerTest})
set_tests_properties(e2e.wine.${installerTest} PROPERTIES ${wineProperties} TIMEOUT 600)
set_property(TEST e2e.wine.${installerTest} APPEND PROPERTY ENVIRONMENT HEX2ASCII_MSI=${windowsInstaller})
