# What makes two builds of one commit the same byte for byte: one time for every
# time stamp an artefact carries (SOURCE_DATE_EPOCH, else the last commit's), and
# the source tree's place left out of what the compiler writes into the objects.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(HEX2ASCII_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
    OUTPUT_VARIABLE HEX2ASCII_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(NOT HEX2ASCII_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  string(TIMESTAMP HEX2ASCII_SOURCE_DATE_EPOCH "%s" UTC)
  message(WARNING "No SOURCE_DATE_EPOCH and no git history: the artefacts carry this configuration's time")
endif()

# The linker writes it as the PE's time stamp.
set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${HEX2ASCII_SOURCE_DATE_EPOCH})
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_C_LINKER_LAUNCHER})
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
