# Fails when a file of the toolkit-free class library includes a toolkit's or a
# windowing system's header: the toolkits' headers sit in the compiler's own
# search path on Debian, so leaving their include path out alone would not stop it.
# -DFILES=<list> -DSTAMP=<file>
foreach(file IN LISTS FILES)
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](FL/|X11/|windows\\.h|gtk/|Qt|emscripten)")
  if(includes)
    list(GET includes 0 first)
    message(FATAL_ERROR "${file} includes a toolkit header (${first}); only a back end may")
  endif()
endforeach()
file(TOUCH "${STAMP}")
