# Run by cpack once it has made the packages: the .deb's own members get the modes dpkg-deb would
# give them, whatever the umask of the one who builds (tools/packaging/deb-member-modes.pl).
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.deb$")
    execute_process(COMMAND perl "${CMAKE_CURRENT_LIST_DIR}/../tools/packaging/deb-member-modes.pl" "${package}"
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "could not set the member modes of ${package}")
    endif()
  endif()
endforeach()
