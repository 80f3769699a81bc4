# Installing and packaging: the program, its assets beside it in share/, the desktop entry, the
# icon theme's sizes (rasterised from the game's own SVG icon at build time) and the AppStream
# metadata; CPack turns the same rules into a .deb.
include(GNUInstallDirs)

set(KIVO_APP_ID com.kivo.slush)
set(KIVO_ICON_SVG ${CMAKE_SOURCE_DIR}/assets/Textures/Common/AppIcon.svg)
set(KIVO_ICON_SIZES 48 64 128 256 512)

add_executable(kivo_rasterise_icon tools/packaging/RasteriseIcon.cpp)
target_link_libraries(kivo_rasterise_icon PRIVATE PkgConfig::SDL2)
target_compile_options(kivo_rasterise_icon PRIVATE ${KIVO_WARNINGS})

set(KIVO_ICON_PNGS)
foreach(size IN LISTS KIVO_ICON_SIZES)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${KIVO_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND kivo_rasterise_icon ${KIVO_ICON_SVG} ${png} ${size}
    DEPENDS kivo_rasterise_icon ${KIVO_ICON_SVG}
    COMMENT "Icon ${size}x${size}")
  list(APPEND KIVO_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(kivo_icons ALL DEPENDS ${KIVO_ICON_PNGS})

install(TARGETS kivo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kivo/assets)
install(FILES tools/packaging/${KIVO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES tools/packaging/${KIVO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${KIVO_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${KIVO_APP_ID}.svg)

# The metadata files are checked as part of the test run when the validators are installed.
if(KIVO_BUILD_TESTS)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(APPSTREAMCLI appstreamcli)
  if(DESKTOP_FILE_VALIDATE)
    add_test(NAME desktop_file COMMAND ${DESKTOP_FILE_VALIDATE} ${CMAKE_SOURCE_DIR}/tools/packaging/${KIVO_APP_ID}.desktop)
  endif()
  if(APPSTREAMCLI)
    add_test(NAME appstream_metainfo
             COMMAND ${APPSTREAMCLI} validate --no-net --pedantic ${CMAKE_SOURCE_DIR}/tools/packaging/${KIVO_APP_ID}.metainfo.xml)
  endif()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kivo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "KIVO Studio")
set(CPACK_PACKAGE_CONTACT "KIVO Studio <games@kivo.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Build, decorate and drink a frozen slush: a game for young children")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
