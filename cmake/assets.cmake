# Every preset shares one folder of rendered assets. The renderers know what is up to date.
set(ZARVELO_ASSETS ${PROJECT_SOURCE_DIR}/build/assets)

# The system's own Python comes first: it is the one that sees the packaged NumPy.
find_program(ZARVELO_PYTHON python3 HINTS /usr/bin REQUIRED)

add_custom_target(assets ALL
  COMMAND ${ZARVELO_PYTHON} tools/assets/render_art.py art ${ZARVELO_ASSETS}
  COMMAND ${ZARVELO_PYTHON} tools/assets/render_sounds.py sound ${ZARVELO_ASSETS}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Rendering pictures and sounds")
