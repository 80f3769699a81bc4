# The browser build (emcmake): SDL2 and its companions compiled from the unpacked Debian sources
# in KIVO_WEB_SOURCES (tools/web/build.sh fetches them), standing in for the desktop's pkg-config
# packages under the same target names.
set(KIVO_WEB_SOURCES "" CACHE PATH "Unpacked sources of SDL2, SDL2_image, SDL2_mixer, SDL2_ttf, freetype and zlib")
if(NOT IS_DIRECTORY "${KIVO_WEB_SOURCES}/SDL2")
  message(FATAL_ERROR "KIVO_WEB_SOURCES must name the unpacked library sources (tools/web/build.sh)")
endif()
set(SRC ${KIVO_WEB_SOURCES})
# No folder of the build machine in the program (assertions name their files): two builds of the
# same sources, wherever they are made, are the same bytes.
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=./ -ffile-prefix-map=${CMAKE_BINARY_DIR}/=./
                    -ffile-prefix-map=${KIVO_WEB_SOURCES}/=./)
add_subdirectory(tools/web/libs ${CMAKE_BINARY_DIR}/libs)

add_library(kivo_web_sdl INTERFACE)
target_link_libraries(kivo_web_sdl INTERFACE SDL2 SDL2_image SDL2_mixer SDL2_ttf)
add_library(PkgConfig::SDL2 ALIAS kivo_web_sdl)
add_library(PkgConfig::ZLIB ALIAS z)

# nlohmann-json is headers only: the host's copy serves, without the rest of the host's headers.
find_path(KIVO_NLOHMANN_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/hostinclude)
file(CREATE_LINK ${KIVO_NLOHMANN_INCLUDE}/nlohmann ${CMAKE_BINARY_DIR}/hostinclude/nlohmann SYMBOLIC)
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/hostinclude)
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)

# What the browser's C++ library lacks, and C++ exceptions (the game catches what a frame throws).
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/src/platform/web/compat)

# A page: the program, the page's own script and, for the game, its assets packed beside it.
# WebGL extensions are not all switched on when the context is made (a start spent 20 to 40 ms
# asking for each one): SDL's renderer draws with WebGL 1 alone.
function(kivo_web_page target exports)
  set(web ${CMAKE_SOURCE_DIR}/src/platform/web)
  target_link_options(${target} PRIVATE
    -fexceptions -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sENVIRONMENT=web -sMINIFY_HTML=0
    -sFORCE_FILESYSTEM=1 -lidbfs.js -lEGL -lGL -sMIN_WEBGL_VERSION=1 -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library-functions.json
    "-sEXPORTED_FUNCTIONS=${exports}"
    "-sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString"
    --pre-js ${web}/page.js --shell-file ${web}/shell.html)
  set_target_properties(${target} PROPERTIES SUFFIX .html LINK_DEPENDS "${web}/page.js;${web}/shell.html")
endfunction()

function(kivo_web_program target)
  # The page's back button and its test and benchmark scripts ask the game through these
  # (web/WebApp.cpp).
  kivo_web_page(${target} "_main,_kivo_web_scene,_kivo_web_point,_kivo_web_saved,_kivo_web_type,_kivo_web_text,_kivo_web_back,_kivo_web_assets_arrived")
  # The assets are packed at /assets, beside the program at /.
  target_compile_definitions(${target} PRIVATE KIVO_ASSETS_FROM_PROGRAM="assets")
  # emcc packs the assets when it links: a changed asset must link again. The sounds, most of the
  # bytes and nothing the first frame needs (a page may sound only once it is touched), are a
  # package of their own that the page fetches after its first frame (web/page.js).
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
  target_link_options(${target} PRIVATE --preload-file ${CMAKE_SOURCE_DIR}/assets@/assets "SHELL:--exclude-file *.md"
                      "SHELL:--exclude-file */assets/Audio")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${asset_files})
  file(GLOB sound_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/Audio/*)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_custom_command(OUTPUT ${target}-sounds.data ${target}-sounds.js
    COMMAND Python3::Interpreter ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py ${target}-sounds.data
            --preload ${CMAKE_SOURCE_DIR}/assets/Audio@/assets/Audio --exclude "*.md" --js-output=${target}-sounds.js
    DEPENDS ${sound_files} VERBATIM)
  add_custom_target(${target}_sounds DEPENDS ${target}-sounds.data ${target}-sounds.js)
  add_dependencies(${target} ${target}_sounds)
  file(WRITE ${CMAKE_BINARY_DIR}/${target}-later.js "Module.kivoLaterAssets = ['${target}-sounds.js'];\n")
  target_link_options(${target} PRIVATE "SHELL:--pre-js ${CMAKE_BINARY_DIR}/${target}-later.js")
  # The benchmark's baseline, built the same way (tools/web/bench.mjs).
  add_executable(kivo_bare EXCLUDE_FROM_ALL tools/web/bare.cpp)
  target_link_libraries(kivo_bare PRIVATE SDL2)
  kivo_web_page(kivo_bare _main)
  # And the idle anchor: one full-screen textured quad every frame.
  add_executable(kivo_quad EXCLUDE_FROM_ALL tools/web/quad.cpp)
  target_link_libraries(kivo_quad PRIVATE SDL2)
  kivo_web_page(kivo_quad _main)
endfunction()
