# The web build: the game compiled with emscripten, its libraries from build/web-deps
# (scripts/web/build-deps.sh), the data folder packed beside the program, and the page.
# Included by the top-level CMakeLists.txt only when the compiler is emscripten.

set(DREAMHOP_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
    "Where scripts/web/build-deps.sh installed the web build's libraries")
if(NOT EXISTS "${DREAMHOP_WEB_DEPS}/.done-sdl2")
  message(FATAL_ERROR "The web build's libraries are missing from ${DREAMHOP_WEB_DEPS}: run scripts/web/build-deps.sh")
endif()

# Only the web libraries, never the host's: pkg-config and find_package look in the prefix.
set(ENV{PKG_CONFIG_LIBDIR} "${DREAMHOP_WEB_DEPS}/lib/pkgconfig:${DREAMHOP_WEB_DEPS}/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
list(APPEND CMAKE_FIND_ROOT_PATH "${DREAMHOP_WEB_DEPS}")
list(APPEND CMAKE_PREFIX_PATH "${DREAMHOP_WEB_DEPS}")

# The data folder is packed at /data in the program's file system.
set(DREAMHOP_DATA_DIR_DEFAULT "/data")
# Tests, benchmarks and designer tools run natively; the web build is the game alone.
set(DREAMHOP_TESTS OFF CACHE BOOL "" FORCE)
set(DREAMHOP_BENCH OFF CACHE BOOL "" FORCE)
set(DREAMHOP_TOOLS OFF)

# Float text conversions, which this C++ library lacks (web/charconv_float.h).
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${CMAKE_SOURCE_DIR}/web/charconv_float.h>")
# The link's JavaScript tools need Debian's acorn (node-acorn), which a node from elsewhere
# does not look for.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env "NODE_PATH=/usr/share/nodejs")
# The game throws and catches (bad data is an error, not an abort).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# dreamhop_web_program(TARGET): the link of the program for the page: dreamhop.js, its
# .wasm and the packed data (.data), and index.html beside them.
function(dreamhop_web_program target)
  set(web "${CMAKE_SOURCE_DIR}/web")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
    -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
    -sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']
    -lidbfs.js
    # SDL's audio and timers call these from its inline JavaScript.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library_funcs.json"
    "SHELL:--pre-js ${web}/storage.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/data"
    "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/data/dreamhop.tiled-project")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${web}/storage.js")
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  # The data is packed at link time: a changed file links again.
  file(GLOB_RECURSE data_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/data/*")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${data_files})
  configure_file("${web}/index.html" "${CMAKE_BINARY_DIR}/index.html" COPYONLY)
endfunction()
