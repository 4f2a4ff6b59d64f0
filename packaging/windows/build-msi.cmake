# Builds the installer: cmake -DWIXL=... -DMSIBUILD=... -DMSIINFO=... -DFAKETIME=...
#   -DSOURCE_DATE_EPOCH=<seconds> -DSOURCE=<.wxs> -DPROGRAM=<hex2ascii.exe> -DICON=<.ico>
#   -DLICENCE=<text> -DVERSION=<x.y.z> -DPACKAGE_CODE=<uuid> -DSHORTCUT_NAME=<name>
#   -DOUTPUT=<.msi> -P build-msi.cmake
#
# wixl writes a database whose string pool has no code page of its own (0, the
# installing system's ANSI code page): the .wxs's Product Codepage goes only into
# the summary information. libmsi encodes the strings, as it writes them, in the
# code page that libgsf derives from WINDOWS_LANGUAGE or else from the locale
# (1252 for C.UTF-8) and drops any string that code page cannot hold: the
# shortcut's name "変換！" came out empty. So wixl runs with WINDOWS_LANGUAGE=ja,
# whose code page is 932, and msibuild then imports a _ForceCodepage table of 932,
# which libmsi writes into the string pool's header, so that Windows Installer
# reads the strings as code page 932 on any system. msiinfo, in the build's own
# locale, reads the shortcut's name back to make sure.
cmake_minimum_required(VERSION 3.25)
foreach(variable WIXL MSIBUILD MSIINFO SOURCE PROGRAM ICON SHORTCUT_NAME OUTPUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "build-msi.cmake needs -D${variable}=...")
  endif()
endforeach()

get_filename_component(directory ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${directory})
set(partial ${OUTPUT}.partial)
file(REMOVE ${partial})
# wixl finds a source file only by a name relative to its working directory: the
# package's files are staged under their names in the package, and wixl runs there.
set(stage ${OUTPUT}.stage)
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage})
file(COPY_FILE ${PROGRAM} ${stage}/hex2ascii.exe)
file(COPY_FILE ${ICON} ${stage}/hex2ascii.ico)
file(COPY_FILE ${LICENCE} ${stage}/LICENSE.txt)
foreach(file hex2ascii.exe hex2ascii.ico LICENSE.txt)
  execute_process(COMMAND touch --date=@${SOURCE_DATE_EPOCH} ${stage}/${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

set(ENV{TZ} UTC)
execute_process(COMMAND date --utc --date=@${SOURCE_DATE_EPOCH} "+%Y-%m-%d %H:%M:%S"
  OUTPUT_VARIABLE stoppedClock OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
function(run)
  execute_process(COMMAND ${FAKETIME} -f "${stoppedClock}" ${ARGN} WORKING_DIRECTORY ${stage} RESULT_VARIABLE result
    OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${result}):\n${output}")
  endif()
endfunction()

set(ENV{WINDOWS_LANGUAGE} ja)
run(${WIXL} --arch x64 -D ProgramFile=hex2ascii.exe -D IconFile=hex2ascii.ico -D LicenceFile=LICENSE.txt -o ${partial} ${SOURCE})
file(WRITE ${stage}/_ForceCodepage.idt "\r\n\r\n932\t_ForceCodepage\r\n")
run(${MSIBUILD} ${partial} -i _ForceCodepage.idt)
# The summary's template "x64;1041" holds a ";", which run() would split as a
# list: this call stands alone.
execute_process(COMMAND ${FAKETIME} -f "${stoppedClock}"
    ${MSIBUILD} ${partial} -s "hex2ascii ${VERSION}" "hex2ascii developers" "x64;1041" "{${PACKAGE_CODE}}"
  WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)
run(${MSIBUILD} ${partial}
  -q "UPDATE `File` SET `Version` = '${VERSION}.0' WHERE `File` = 'hex2ascii.exe'"
  -q "UPDATE `InstallExecuteSequence` SET `Sequence` = 1001 WHERE `Action` = 'SetInstallLocation'")
unset(ENV{WINDOWS_LANGUAGE})
file(REMOVE_RECURSE ${stage})

execute_process(COMMAND ${MSIINFO} export ${partial} _ForceCodepage OUTPUT_VARIABLE pool RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT pool MATCHES "932\t_ForceCodepage")
  message(FATAL_ERROR "the string pool of ${partial} did not take code page 932:\n${pool}")
endif()
execute_process(COMMAND ${MSIINFO} export ${partial} Shortcut OUTPUT_VARIABLE shortcuts RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT shortcuts MATCHES "\t${SHORTCUT_NAME}\t")
  message(FATAL_ERROR "the shortcut's name ${SHORTCUT_NAME} did not arrive in ${partial}:\n${shortcuts}")
endif()
file(RENAME ${partial} ${OUTPUT})
