# Builds the installer: cmake -DWIXL=... -DMSIBUILD=... -DMSIINFO=... -DSOURCE=<.wxs>
#   -DPROGRAM=<hex2ascii.exe> -DICON=<.ico> -DSHORTCUT_NAME=<name> -DOUTPUT=<.msi> -P build-msi.cmake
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

function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${stage} RESULT_VARIABLE result
    OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${result}):\n${output}")
  endif()
endfunction()

set(ENV{WINDOWS_LANGUAGE} ja)
run(${WIXL} --arch x64 -D ProgramFile=hex2ascii.exe -D IconFile=hex2ascii.ico -o ${partial} ${SOURCE})
file(WRITE ${stage}/_ForceCodepage.idt "\r\n\r\n932\t_ForceCodepage\r\n")
run(${MSIBUILD} ${partial} -i _ForceCodepage.idt)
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
