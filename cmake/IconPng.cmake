# The program's icon as PNGs: each a square of one side, rendered by rsvg-convert
# from the one scalable picture, packaging/hex2ascii.svg (which scripts/make-icon
# draws with the Windows icon), for the desktop's icon theme and the web page alike.
find_program(HEX2ASCII_RSVG_CONVERT rsvg-convert REQUIRED)
set(HEX2ASCII_ICON_SVG ${CMAKE_CURRENT_LIST_DIR}/../packaging/hex2ascii.svg)

# A build rule for PNG, SIZE pixels wide and high.
function(hex2ascii_icon_png png size)
  get_filename_component(folder ${png} DIRECTORY)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${HEX2ASCII_RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${HEX2ASCII_ICON_SVG}
    DEPENDS ${HEX2ASCII_ICON_SVG}
    COMMENT "Rendering the ${size}x${size} icon"
    VERBATIM)
endfunction()
