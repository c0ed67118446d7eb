# The browser build: emscripten, with the libraries tools/build-web-deps.sh
# built for WebAssembly into TELURA_WEB_PREFIX (build-web/deps/prefix).
# The targets take the names of the desktop build's libraries, so the
# layers link them as they are.
set(TELURA_WEB_PREFIX "" CACHE PATH "The libraries built for WebAssembly (tools/build-web-deps.sh)")
if(NOT EXISTS "${TELURA_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "TELURA_WEB_PREFIX: no libraries for WebAssembly in '${TELURA_WEB_PREFIX}' "
                      "(bash tools/build-web-deps.sh builds them)")
endif()

# Every object catches the program's end (an exception, caught where the
# run ends) and may be suspended at the backend's waits (asyncify).
add_compile_options(-fexceptions -Wno-pass-failed)
add_link_options(-fexceptions)

function(telura_web_library target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(files "")
  foreach(lib ${ARGN})
    list(APPEND files "${TELURA_WEB_PREFIX}/lib/lib${lib}.a")
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${files}"
                        INTERFACE_INCLUDE_DIRECTORIES "${TELURA_WEB_PREFIX}/include")
endfunction()

telura_web_library(PkgConfig::SDL2 SDL2)
set_property(TARGET PkgConfig::SDL2 APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES
             "${TELURA_WEB_PREFIX}/include/SDL2")
telura_web_library(PNG::PNG png16 z)
telura_web_library(PkgConfig::CAIRO cairo pixman-1 png16 z)
set_property(TARGET PkgConfig::CAIRO APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES
             "${TELURA_WEB_PREFIX}/include/cairo")
telura_web_library(PkgConfig::ERFA erfa)
telura_web_library(cctz::cctz cctz)
# What the desktop build links and a browser has none of: empty.
foreach(none PkgConfig::X11 Cups::Cups Paper::Paper Threads::Threads)
  add_library(${none} INTERFACE IMPORTED GLOBAL)
endforeach()
set(TELURA_FILMS OFF)

# The page's program: telura.js and telura.wasm, with the catalogue and the
# zones of the time zone database in its files (/usr/share/telura and
# /usr/share/zoneinfo, where the desktop build finds them).
function(telura_web_program target)
  set(zones "/usr/share/zoneinfo")
  set(files "")
  foreach(name starfile starprec cometfil cometfil.all)
    list(APPEND files "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/data/${name}@${TELURA_INSTALL_DATA_DIR}/${name}")
  endforeach()
  file(GLOB areas LIST_DIRECTORIES true RELATIVE ${zones} ${zones}/*)
  foreach(area ${areas})
    # posix/ and right/ repeat the zones; the program reads the plain ones.
    if(NOT area MATCHES "^(posix|right|posixrules|localtime)$" AND NOT area MATCHES "\\.(tab|zi|list)$"
       AND NOT area STREQUAL "leapseconds")
      list(APPEND files "SHELL:--preload-file ${zones}/${area}@${zones}/${area}")
    endif()
  endforeach()
  target_link_options(${target} PRIVATE
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=67108864
    -sTOTAL_STACK=1048576 -sEXIT_RUNTIME=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sEXPORTED_RUNTIME_METHODS=ENV,FS,IDBFS
    ${files})
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
endfunction()
