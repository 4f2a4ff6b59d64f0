# Checks the Windows program's defences: the PE's flags (ASLR with high entropy,
# DEP, terminal-server awareness) as objdump reads them, and the stack protector
# and checked string functions, whose failure reports (libssp's, linked in only
# when the code calls them) the file must hold.
# cmake -DOBJDUMP=<objdump> -DPROGRAM=<.exe> -P check-hardening.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
set(failures "")
foreach(flag HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT TERMINAL_SERVICE_AWARE)
  if(NOT headers MATCHES "\n[ \t]+${flag}\n")
    string(APPEND failures "\n  the DllCharacteristics lack ${flag}")
  endif()
endforeach()
foreach(report "stack smashing detected" "buffer overflow detected")
  file(STRINGS ${PROGRAM} found LIMIT_COUNT 1 REGEX "${report}")
  if(NOT found)
    string(APPEND failures "\n  no '${report}': built without the stack protector or _FORTIFY_SOURCE")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${PROGRAM} is not hardened:${failures}")
endif()
