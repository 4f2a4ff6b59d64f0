# Checks the Windows packages that packaging/windows builds (see CMakeLists.txt
# beside this file for the variables): the installer's summary, properties,
# directories, components, shortcut and code page as msiinfo exports them, the
# program and icon it carries (msiextract, msidump), and the zip's one file.
cmake_minimum_required(VERSION 3.25)
set(failures "")
function(fail message)
  set(failures "${failures}\n  ${message}" PARENT_SCOPE)
endfunction()

function(msi_table table out)
  execute_process(COMMAND ${MSIINFO} export ${MSI} ${table} OUTPUT_VARIABLE rows RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "msiinfo export ${MSI} ${table} failed")
  endif()
  string(REPLACE "\r" "" rows "${rows}")
  set(${out} "${rows}" PARENT_SCOPE)
endfunction()

# Each of the rows (fields separated by "|", the first ones of a row) must be in
# the table's export.
function(expect_rows table)
  msi_table(${table} rows)
  foreach(row IN LISTS ARGN)
    string(REPLACE "|" "\t" row "${row}")
    string(FIND "${rows}" "\n${row}\n" whole)
    string(FIND "${rows}" "\n${row}\t" leading)
    if(whole EQUAL -1 AND leading EQUAL -1)
      string(REPLACE "\t" " | " shown "${row}")
      string(APPEND failures "\n  the ${table} table lacks the row ${shown}")
    endif()
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

function(expect_same file expected what)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${file} ${expected} RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    set(failures "${failures}\n  ${what}: ${file} is not ${expected}" PARENT_SCOPE)
  endif()
endfunction()

foreach(package ${MSI} ${ZIP})
  if(NOT EXISTS ${package})
    message(FATAL_ERROR "${package} is missing: build the windows preset (targets hex2ascii_msi, hex2ascii_zip)")
  endif()
endforeach()

# Summary: for x64 in Japanese, compressed (word count bit 2), needing no
# elevation (bit 8), with the version's package code.
execute_process(COMMAND ${MSIINFO} suminfo ${MSI} OUTPUT_VARIABLE summary)
if(NOT summary MATCHES "\nTemplate: x64;1041\n")
  fail("the package is not for x64 in Japanese (1041):\n${summary}")
endif()
if(NOT summary MATCHES "\nRevision number \\(UUID\\): {${PACKAGE_CODE}}\n")
  fail("the package code is not the version's {${PACKAGE_CODE}}:\n${summary}")
endif()
if(summary MATCHES "\nSource: ([0-9]+)")
  math(EXPR wordCount "${CMAKE_MATCH_1} & 10")
else()
  set(wordCount 0)
endif()
if(NOT wordCount EQUAL 10)
  fail("the word count is not 'compressed, no elevation':\n${summary}")
endif()

# The string pool's code page; the product as Programs and Features shows it; no
# ALLUSERS, so that the installation is the user's.
expect_rows(_ForceCodepage "932|_ForceCodepage")
expect_rows(Property "ProductName|hex2ascii" "Manufacturer|hex2ascii developers" "ProductVersion|${VERSION}"
  "UpgradeCode|{${UPGRADE_CODE}}" "ProductCode|{${PRODUCT_CODE}}" "ProductLanguage|1041"
  "ARPPRODUCTICON|hex2ascii.ico")
# Programs and Features shows the installed folder: set once costing has resolved it.
# (type 51: a property set from a formatted text, 2048: its value kept out of the log)
expect_rows(CustomAction "SetInstallLocation|2099|ARPINSTALLLOCATION|[INSTALLFOLDER]")
expect_rows(InstallExecuteSequence "CostFinalize||1000" "SetInstallLocation||1001")
msi_table(Property properties)
if(properties MATCHES "\nALLUSERS\t")
  fail("ALLUSERS is set: the installation would be the machine's")
endif()

# %LOCALAPPDATA%\Programs\hex2ascii, and the shortcut in the user's Start menu with
# the program's icon.
expect_rows(Directory "UserProgramsFolder|LocalAppDataFolder|Programs"
  "INSTALLFOLDER|UserProgramsFolder|hex2ascii" "ProgramMenuFolder|TARGETDIR|.")
file(SIZE ${PROGRAM} programSize)
expect_rows(File "hex2ascii.exe|Program|hex2ascii.exe|${programSize}|${VERSION}.0" "LICENSE.txt|Program|LICENSE.txt")
msi_table(Shortcut shortcuts)
string(REGEX MATCH "\nStartMenuShortcut\t[^\n]*" shortcut "${shortcuts}")
string(REPLACE "\t" ";" shortcut "${shortcut}")
list(SUBLIST shortcut 1 4 placed)
list(SUBLIST shortcut 8 4 shown)
if(NOT placed STREQUAL "ProgramMenuFolder;${SHORTCUT_NAME};StartMenuShortcut;[#hex2ascii.exe]" OR
   NOT shown STREQUAL "hex2ascii.ico;0;;INSTALLFOLDER")
  fail("the shortcut is not ${SHORTCUT_NAME} in the Start menu to [#hex2ascii.exe] with the icon:\n${shortcuts}")
endif()

# Every component's key path is a value under HKCU\Software\hex2ascii (Registry.Root
# 1), with msidbComponentAttributesRegistryKeyPath (4) in its attributes.
msi_table(Component components)
msi_table(Registry registry)
string(REGEX MATCHALL "\n[A-Za-z]+\t{[0-9A-F-]+}\t[A-Za-z]+\t[0-9]+\t[^\t\n]*\t[^\t\n]+" rows "${components}")
list(LENGTH rows count)
if(NOT count EQUAL 3)
  fail("not three components:\n${components}")
endif()
foreach(row IN LISTS rows)
  string(STRIP "${row}" row)
  string(REPLACE "\t" ";" fields "${row}")
  list(GET fields 0 component)
  list(GET fields 3 attributes)
  list(GET fields 5 keyPath)
  math(EXPR registryKeyPath "${attributes} & 4")
  string(FIND "${registry}" "\n${keyPath}\t1\tSoftware\\hex2ascii\t" at)
  if(NOT registryKeyPath EQUAL 4 OR at EQUAL -1)
    fail("the key path of component ${component} is no registry value under HKCU\\Software\\hex2ascii")
  endif()
endforeach()

# The files: the program as built, the licence, and the icon.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/msi ${WORK}/streams ${WORK}/zip)
execute_process(COMMAND ${MSIEXTRACT} -C ${WORK}/msi ${MSI} OUTPUT_QUIET RESULT_VARIABLE result)
file(GLOB_RECURSE extracted RELATIVE ${WORK}/msi ${WORK}/msi/*)
list(SORT extracted)
if(NOT result EQUAL 0 OR NOT extracted STREQUAL "Programs/hex2ascii/LICENSE.txt;Programs/hex2ascii/hex2ascii.exe")
  fail("the installer holds '${extracted}' (msiextract: ${result})")
else()
  expect_same(${WORK}/msi/Programs/hex2ascii/hex2ascii.exe ${PROGRAM} "the installed program")
  expect_same(${WORK}/msi/Programs/hex2ascii/LICENSE.txt ${LICENCE} "the installed licence")
endif()
execute_process(COMMAND ${MSIDUMP} -s -d ${WORK}/streams ${MSI} OUTPUT_QUIET RESULT_VARIABLE result)
expect_same(${WORK}/streams/_Streams/Icon.hex2ascii.ico ${ICON} "the product's and the shortcut's icon")

execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${ZIP} OUTPUT_VARIABLE zipped RESULT_VARIABLE result)
string(STRIP "${zipped}" zipped)
string(REPLACE "\n" ";" zipped "${zipped}")
list(SORT zipped)
if(NOT result EQUAL 0 OR NOT zipped STREQUAL "LICENSE.txt;hex2ascii.exe")
  fail("the zip holds '${zipped}'")
else()
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${ZIP} WORKING_DIRECTORY ${WORK}/zip)
  expect_same(${WORK}/zip/hex2ascii.exe ${PROGRAM} "the zipped program")
  expect_same(${WORK}/zip/LICENSE.txt ${LICENCE} "the zipped licence")
endif()

if(failures)
  message(FATAL_ERROR "The Windows packages are not as they should be:${failures}")
endif()
file(SIZE ${MSI} msiSize)
file(SIZE ${ZIP} zipSize)
message(STATUS "${MSI}: ${msiSize} bytes; ${ZIP}: ${zipSize} bytes")
