# libFuzzer targets for every reader of outside data (clang only: the "fuzz" preset). Each target
# is one file tools/fuzz/<Name>Fuzz.cpp with its seed corpus in tools/fuzz/corpus/<Name>/;
# tools/fuzz/run.sh builds and runs them.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "KIVO_FUZZ needs clang (cmake --preset fuzz)")
endif()
set(KIVO_FUZZ_TARGETS Preferences Notifications Script Options Picture Wav ValueText Definitions DrinkGallery)
add_custom_target(kivo_fuzz_all)
foreach(name IN LISTS KIVO_FUZZ_TARGETS)
  add_executable(fuzz_${name} tools/fuzz/${name}Fuzz.cpp)
  target_link_libraries(fuzz_${name} PRIVATE kivo_game)
  target_include_directories(fuzz_${name} PRIVATE tests)
  target_compile_definitions(fuzz_${name} PRIVATE KIVO_SOURCE_ASSETS="${CMAKE_SOURCE_DIR}/assets")
  target_compile_options(fuzz_${name} PRIVATE ${KIVO_WARNINGS})
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(kivo_fuzz_all fuzz_${name})
endforeach()
