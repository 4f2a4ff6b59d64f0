# The hardening every build of the program gets, whoever builds it: a position-
# independent executable, the stack protector, the C library's checked string
# functions where the code is optimised, and on ELF read-only relocations bound
# at start; on Windows the stack protector beside the PE's own defences (ASLR with
# high entropy, DEP, terminal-server awareness).
# WebAssembly has none of these to give: its code is not in addressable memory,
# and calls return through the engine's own stack.
if(EMSCRIPTEN)
  return()
endif()

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong)
# _FORTIFY_SOURCE needs optimisation (glibc warns without it) and would hide
# string calls from the sanitizers' interceptors; a packager's own setting wins.
if(NOT "$ENV{CPPFLAGS} ${CMAKE_CXX_FLAGS} ${CMAKE_C_FLAGS}" MATCHES "_FORTIFY_SOURCE|sanitize")
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()

if(WIN32)
  # mingw-w64 keeps the stack protector's and the checked functions' code in
  # libssp, linked in with the rest of the runtime.
  add_link_options(-fstack-protector-strong LINKER:--dynamicbase LINKER:--high-entropy-va
    LINKER:--nxcompat LINKER:--tsaware)
else()
  add_compile_options(-fstack-clash-protection)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i.86")
    add_compile_options(-fcf-protection)
  endif()
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
