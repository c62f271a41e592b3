# `cmake --install build --prefix PREFIX`: the app as desktop apps on this platform are laid out.
#   bin/boardgames                                     the app
#   share/boardgames/assets/                           its texts, pictures, sounds and music
#   share/applications/ID.desktop                      the menu entry
#   share/icons/hicolor/{scalable,NxN}/apps/ID.{svg,png}
#   share/metainfo/ID.metainfo.xml                     the AppStream description
# The installed app finds its assets from its own location (../share/boardgames/assets).
include(GNUInstallDirs)
set(BOARDGAMES_ICON_SIZES 16 24 32 48 64 128 256 512)
set(generated ${CMAKE_BINARY_DIR}/packaging)

configure_file(${CMAKE_SOURCE_DIR}/packaging/boardgames.metainfo.xml.in
  ${generated}/${BOARDGAMES_PACKAGE_ID}.metainfo.xml @ONLY)

set(icon_svg ${CMAKE_SOURCE_DIR}/assets/icon/boardgames.svg)
set(icon_pngs "")
foreach(size ${BOARDGAMES_ICON_SIZES})
  list(APPEND icon_pngs ${generated}/icons/${size}x${size}.png)
endforeach()
add_custom_command(OUTPUT ${icon_pngs}
  COMMAND icon_renderer ${icon_svg} ${generated}/icons ${BOARDGAMES_ICON_SIZES}
  DEPENDS icon_renderer ${icon_svg}
  COMMENT "Drawing the app's icon at ${BOARDGAMES_ICON_SIZES} pixels"
  VERBATIM)
add_custom_target(app_icons ALL DEPENDS ${icon_pngs})
# The install takes the icons from the build, so building the app (all that ./run asks for) draws
# them too and an install works after either way of building.
add_dependencies(boardgames app_icons)

install(TARGETS boardgames RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(assets_dest ${CMAKE_INSTALL_DATADIR}/boardgames/assets)
install(FILES ${CMAKE_SOURCE_DIR}/assets/Texts.csv ${CMAKE_SOURCE_DIR}/assets/PRIVACY.md DESTINATION ${assets_dest})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/pictures DESTINATION ${assets_dest} FILES_MATCHING PATTERN "*.svg")
install(DIRECTORY ${BOARDGAMES_BUILD_ASSETS}/audio DESTINATION ${assets_dest} FILES_MATCHING PATTERN "*.ogg")
# The menu entry starts the installed program by its absolute path, which is known only once the
# install's prefix is: a menu does not find it by name when the prefix's bin is not on PATH.
install(CODE "
  set(BOARDGAMES_PACKAGE_ID \"${BOARDGAMES_PACKAGE_ID}\")
  set(BOARDGAMES_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/boardgames\")
  include(\"${CMAKE_SOURCE_DIR}/cmake/DesktopEntry.cmake\")
  boardgames_write_desktop_entry(\"${CMAKE_SOURCE_DIR}/packaging/boardgames.desktop.in\"
    \"${generated}/${BOARDGAMES_PACKAGE_ID}.desktop\" \"\${BOARDGAMES_PROGRAM}\")
")
install(FILES ${generated}/${BOARDGAMES_PACKAGE_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated}/${BOARDGAMES_PACKAGE_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${BOARDGAMES_PACKAGE_ID}.svg)
foreach(size ${BOARDGAMES_ICON_SIZES})
  install(FILES ${generated}/icons/${size}x${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${BOARDGAMES_PACKAGE_ID}.png)
endforeach()
