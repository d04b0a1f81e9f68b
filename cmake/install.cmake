# The game finds its assets from where it lies itself, so an installed tree can be moved.
install(TARGETS zarvelo RUNTIME DESTINATION bin)
install(DIRECTORY ${ZARVELO_ASSETS}/ DESTINATION share/zarvelo PATTERN ".*" EXCLUDE)
install(FILES packaging/zarvelo.desktop DESTINATION share/applications)
install(FILES ${ZARVELO_ASSETS}/icon.png
  DESTINATION share/icons/hicolor/128x128/apps RENAME zarvelo.png)
install(FILES ${ZARVELO_ASSETS}/icon-hd.png
  DESTINATION share/icons/hicolor/256x256/apps RENAME zarvelo.png)
