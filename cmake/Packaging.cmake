# Installing and packaging: the program, its assets in the data folder, the desktop entry, the
# icon theme's sizes (rasterised from the game's own SVG icon at build time), the AppStream
# metadata, the manual page and the copyright and changelog; CPack turns the same rules into a
# .deb. A Debian package puts the program in games/ and the assets in share/games/kivo
# (the `package` preset); everything found by the desktop stays under share/.
include(GNUInstallDirs)
# The folders an install makes are 0755 whatever the umask of the one who builds: a package's
# folders must be, and two builds must give the same bytes.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})

set(KIVO_APP_ID com.kivo.slush)
set(KIVO_ICON_SVG ${CMAKE_SOURCE_DIR}/assets/Textures/Common/AppIcon.svg)
set(KIVO_ICON_SIZES 48 64 128 256 512)
set(KIVO_PACKAGE_MAINTAINER "KIVO Studio <packages@kivo.invalid>" CACHE STRING
    "Maintainer of the Debian package, \"Name <address>\"")
set(KIVO_SYSTEM_FONT "" CACHE FILEPATH
    "Installed Quicksand Bold to link to instead of installing the game's copy (Debian: fonts-quicksand)")
set(KIVO_SYSTEM_FONT_PACKAGE fonts-quicksand CACHE STRING "The package that holds KIVO_SYSTEM_FONT")

# The program finds its assets from where it runs, so the installed tree may move as a whole.
set(KIVO_INSTALL_ASSETSDIR ${CMAKE_INSTALL_DATADIR}/kivo)
set(KIVO_INSTALL_FULL_ASSETSDIR ${CMAKE_INSTALL_FULL_DATADIR}/kivo)
file(RELATIVE_PATH KIVO_ASSETS_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${KIVO_INSTALL_FULL_ASSETSDIR})
target_compile_definitions(kivo PRIVATE KIVO_ASSETS_FROM_PROGRAM="${KIVO_ASSETS_FROM_PROGRAM}")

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
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(kivo_icons ALL DEPENDS ${KIVO_ICON_PNGS})

# The copyright file carries the licences' texts, indented as the machine-readable format asks.
function(kivo_copyright_text file variable)
  file(READ ${file} text)
  string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
  string(REGEX REPLACE "\n+$" "" text "${text}")
  string(REGEX REPLACE "\n\n" "\n.\n" text "${text}")
  string(REGEX REPLACE "\n\n" "\n.\n" text "${text}")
  string(REGEX REPLACE "\n" "\n " text " ${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()
kivo_copyright_text(${CMAKE_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt KIVO_COPYRIGHT_CC_BY_SA)
kivo_copyright_text(${CMAKE_SOURCE_DIR}/assets/Fonts/Quicksand-LICENSE.txt KIVO_COPYRIGHT_OFL)
set(KIVO_DOC_OUT ${CMAKE_BINARY_DIR}/doc)
configure_file(tools/packaging/copyright.in ${KIVO_DOC_OUT}/copyright @ONLY)
configure_file(tools/packaging/changelog.in ${KIVO_DOC_OUT}/changelog @ONLY)
configure_file(tools/packaging/kivo.6.in ${KIVO_DOC_OUT}/kivo.6 @ONLY)

# Compressed without names or times, so that two builds give the same bytes.
find_program(GZIP gzip REQUIRED)
set(KIVO_DOC_GZ)
foreach(doc changelog kivo.6)
  add_custom_command(OUTPUT ${KIVO_DOC_OUT}/${doc}.gz
    COMMAND ${GZIP} -9nc ${KIVO_DOC_OUT}/${doc} > ${KIVO_DOC_OUT}/${doc}.gz
    DEPENDS ${KIVO_DOC_OUT}/${doc})
  list(APPEND KIVO_DOC_GZ ${KIVO_DOC_OUT}/${doc}.gz)
endforeach()
add_custom_target(kivo_docs ALL DEPENDS ${KIVO_DOC_GZ})

install(TARGETS kivo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The compilers' version notes are of no use in an installed program (distributions drop them too).
if(CMAKE_OBJCOPY AND NOT IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}")
  install(CODE "execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:kivo>\")")
endif()
# The documents in assets/ are for the source tree; the installed folder holds only what the game
# reads.
set(KIVO_ASSET_EXCLUDES PATTERN "*.md" EXCLUDE PATTERN "*-LICENSE.txt" EXCLUDE)
if(KIVO_SYSTEM_FONT)
  list(APPEND KIVO_ASSET_EXCLUDES PATTERN "Kivo.ttf" EXCLUDE)
  file(RELATIVE_PATH font_link ${KIVO_INSTALL_FULL_ASSETSDIR}/Fonts ${KIVO_SYSTEM_FONT})
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/font-link)
  file(CREATE_LINK ${font_link} ${CMAKE_BINARY_DIR}/font-link/Kivo.ttf SYMBOLIC)
  install(FILES ${CMAKE_BINARY_DIR}/font-link/Kivo.ttf DESTINATION ${KIVO_INSTALL_ASSETSDIR}/Fonts)
else()
  # The font's licence goes with the copy of the font.
  install(FILES assets/Fonts/Quicksand-LICENSE.txt DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
install(DIRECTORY assets/ DESTINATION ${KIVO_INSTALL_ASSETSDIR}
        DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS} ${KIVO_ASSET_EXCLUDES})
foreach(language IN LISTS KIVO_LANGUAGES)
  install(FILES ${KIVO_LOCALE_OUT}/${language}/LC_MESSAGES/kivo.mo
          DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES)
endforeach()
# The translated copies (cmake/Translations.cmake).
install(FILES ${KIVO_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${KIVO_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(FILES ${KIVO_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps
        RENAME ${KIVO_APP_ID}.svg)
install(FILES ${KIVO_DOC_OUT}/copyright ${KIVO_DOC_OUT}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${KIVO_DOC_OUT}/kivo.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The metadata files are checked as part of the test run when the validators are installed.
if(KIVO_BUILD_TESTS)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(APPSTREAMCLI appstreamcli)
  # The translated copies are made by the build; a build of only some targets makes them here.
  add_test(NAME packaging_texts COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target kivo_packaging_texts)
  set_tests_properties(packaging_texts PROPERTIES FIXTURES_SETUP packaging_texts)
  if(DESKTOP_FILE_VALIDATE)
    add_test(NAME desktop_file COMMAND ${DESKTOP_FILE_VALIDATE} ${KIVO_DESKTOP_FILE})
    set_tests_properties(desktop_file PROPERTIES FIXTURES_REQUIRED packaging_texts)
  endif()
  if(APPSTREAMCLI)
    add_test(NAME appstream_metainfo
             COMMAND ${APPSTREAMCLI} validate --pedantic --no-net ${KIVO_METAINFO_FILE})
    set_tests_properties(appstream_metainfo PROPERTIES FIXTURES_REQUIRED packaging_texts)
  endif()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kivo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "KIVO Studio")
set(CPACK_PACKAGE_CONTACT "${KIVO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "build, decorate and drink a frozen slush: a game for young children")
set(CPACK_PACKAGE_DESCRIPTION
"A game for children of three to seven, played by tapping and dragging,
without reading. The child picks a cup and a lid and paints on them, fills
the cup from a slush machine in stock or self-mixed flavours, sprays away
the splashes, decorates the drink with a straw, a logo and stickers, and
drinks it by holding the straw.

A 30-second chilling challenge asks how many cups can be drunk before a
brain freeze, with a ten-place score table. It plays with a mouse or a
touch screen, in a window of any shape, and nothing goes online.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The mixer is opened at run time, not linked, so the library scan cannot find it.
set(KIVO_DEB_DEPENDS "libsdl2-mixer-2.0-0 (>= 2.6)")
# The fonts that draw the letters and emoji of typed names that Quicksand lacks (KIVO_FALLBACK_FONTS);
# without them such characters are left out of the names.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-user-dirs, fonts-dejavu-core, fonts-symbola")
if(KIVO_SYSTEM_FONT)
  string(APPEND KIVO_DEB_DEPENDS ", ${KIVO_SYSTEM_FONT_PACKAGE}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS ${KIVO_DEB_DEPENDS})
set(CPACK_STRIP_FILES ON)
# The files' times in the package are SOURCE_DATE_EPOCH, by default the time of the last commit, so
# that two packages of one commit are the same bytes.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/CPackDate.cmake)
set(CPACK_KIVO_SOURCE_DIR ${CMAKE_SOURCE_DIR})
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/DebMemberModes.cmake)
include(CPack)
