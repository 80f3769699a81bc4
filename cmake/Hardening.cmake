# Optimised builds are hardened as distributions build them: checked libc calls, a stack
# protector, relocations read-only once bound at start, and a position-independent program.
# Flags a distribution gives (CXXFLAGS, LDFLAGS) come first and are not contradicted.
option(KIVO_HARDENING "Harden Release, RelWithDebInfo and MinSizeRel builds" ON)
if(KIVO_HARDENING)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
  set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
  if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
    add_compile_definitions("$<${optimised}:_FORTIFY_SOURCE=2>")
  endif()
  add_compile_options("$<${optimised}:-fstack-protector-strong>")
  add_link_options("$<${optimised}:LINKER:-z,relro,-z,now>")
endif()
