# The catalogues: every po/<lang>.po of po/LINGUAS compiled with msgfmt --check into
# locale/<lang>/LC_MESSAGES/kivo.mo of the build tree, where the program finds them beside itself
# (the page packs them at /locale); a catalogue that does not check fails the build. Installed
# (cmake/Packaging.cmake), they go to the system's locale folder, found from the program as the
# assets are.
find_program(MSGFMT msgfmt)
if(NOT MSGFMT)
  message(FATAL_ERROR "msgfmt not found: the catalogues need gettext (bash tools/setup-debian.sh)")
endif()
file(STRINGS ${CMAKE_SOURCE_DIR}/po/LINGUAS KIVO_LANGUAGES REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/LINGUAS)
set(KIVO_LOCALE_OUT ${CMAKE_BINARY_DIR}/locale)
set(KIVO_CATALOGUES)
foreach(language IN LISTS KIVO_LANGUAGES)
  set(po ${CMAKE_SOURCE_DIR}/po/${language}.po)
  set(mo ${KIVO_LOCALE_OUT}/${language}/LC_MESSAGES/kivo.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KIVO_LOCALE_OUT}/${language}/LC_MESSAGES
    COMMAND ${MSGFMT} --check -o ${mo} ${po}
    DEPENDS ${po}
    COMMENT "Catalogue ${language}")
  list(APPEND KIVO_CATALOGUES ${mo})
endforeach()
add_custom_target(kivo_catalogues ALL DEPENDS ${KIVO_CATALOGUES})
add_dependencies(kivo kivo_catalogues)

if(EMSCRIPTEN)
  target_compile_definitions(kivo PRIVATE KIVO_LOCALE_FROM_PROGRAM="locale")
  # (One option with its value: CMake would drop a second bare --preload-file as a repeat.)
  target_link_options(kivo PRIVATE "SHELL:--preload-file ${KIVO_LOCALE_OUT}@/locale")
  set_property(TARGET kivo APPEND PROPERTY LINK_DEPENDS ${KIVO_CATALOGUES})
  return()
endif()

include(GNUInstallDirs)
file(RELATIVE_PATH KIVO_LOCALE_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LOCALEDIR})
target_compile_definitions(kivo PRIVATE KIVO_LOCALE_FROM_PROGRAM="${KIVO_LOCALE_FROM_PROGRAM}")

# The desktop entry and the software centre's page carry the same translations.
set(KIVO_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(KIVO_DESKTOP_FILE ${KIVO_PACKAGING_OUT}/com.kivo.slush.desktop)
set(KIVO_METAINFO_FILE ${KIVO_PACKAGING_OUT}/com.kivo.slush.metainfo.xml)
set(po_files)
foreach(language IN LISTS KIVO_LANGUAGES)
  list(APPEND po_files ${CMAKE_SOURCE_DIR}/po/${language}.po)
endforeach()
add_custom_command(OUTPUT ${KIVO_DESKTOP_FILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KIVO_PACKAGING_OUT}
  COMMAND ${MSGFMT} --desktop --template=${CMAKE_SOURCE_DIR}/tools/packaging/com.kivo.slush.desktop
          -d ${CMAKE_SOURCE_DIR}/po -o ${KIVO_DESKTOP_FILE}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/packaging/com.kivo.slush.desktop ${po_files} ${CMAKE_SOURCE_DIR}/po/LINGUAS
  COMMENT "Desktop entry, translated")
add_custom_command(OUTPUT ${KIVO_METAINFO_FILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KIVO_PACKAGING_OUT}
  COMMAND ${MSGFMT} --xml --template=${CMAKE_SOURCE_DIR}/tools/packaging/com.kivo.slush.metainfo.xml
          -d ${CMAKE_SOURCE_DIR}/po -o ${KIVO_METAINFO_FILE}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/packaging/com.kivo.slush.metainfo.xml ${po_files} ${CMAKE_SOURCE_DIR}/po/LINGUAS
  COMMENT "AppStream metadata, translated")
add_custom_target(kivo_packaging_texts ALL DEPENDS ${KIVO_DESKTOP_FILE} ${KIVO_METAINFO_FILE})
