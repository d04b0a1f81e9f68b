# Every preset shares one folder of rendered assets. The renderers know what is up to date.
set(ZARVELO_ASSETS ${PROJECT_SOURCE_DIR}/build/assets)

# The system's own Python comes first: it is the one that sees the packaged NumPy.
find_program(ZARVELO_PYTHON python3 HINTS /usr/bin REQUIRED)

add_custom_target(assets ALL
  COMMAND ${ZARVELO_PYTHON} tools/assets/render_art.py art ${ZARVELO_ASSETS}
  COMMAND ${ZARVELO_PYTHON} tools/assets/render_sounds.py sound ${ZARVELO_ASSETS}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Rendering pictures and sounds")

# The fonts are the system's packaged ones, copied so that the game carries all that it needs.
foreach(font OpenSans-Regular OpenSans-Bold Quicksand-Bold)
  find_file(ZARVELO_FONT_${font} ${font}.ttf REQUIRED
    PATHS /usr/share/fonts/truetype PATH_SUFFIXES open-sans quicksand)
  configure_file(${ZARVELO_FONT_${font}} ${ZARVELO_ASSETS}/fonts/${font}.ttf COPYONLY)
endforeach()
