# The layers of the program, lowest first. A library links only libraries of
# a lower rank (libraries of one rank never link each other: the precise
# ephemeris, the text tables and the sky displays; pick and solar), so the
# graph of libraries has no cycle and no edge that points up. The computing
# layers (timecal, ephemeris, catalogue, precise) draw nothing: the program
# hands them what they compute for and they answer with values.
set(TELURA_SUBSYSTEMS platform services timecal ephemeris catalogue precise tables sky pick solar
    menus shell)
set(TELURA_RANK_platform 0)
set(TELURA_RANK_services 1)
set(TELURA_RANK_timecal 2)
set(TELURA_RANK_ephemeris 3)
set(TELURA_RANK_catalogue 4)
set(TELURA_RANK_precise 5)
set(TELURA_RANK_tables 5)
set(TELURA_RANK_sky 5)
set(TELURA_RANK_pick 6)
set(TELURA_RANK_solar 6)
set(TELURA_RANK_menus 7)
set(TELURA_RANK_shell 8)

# The subsystem folders a set of sources includes headers of.
function(telura_included_subsystems out)
  set(found "")
  foreach(src ${ARGN})
    file(STRINGS ${src} lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"[a-z_]+/")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([a-z_]+)/.*" "\\1" dir "${line}")
      if(DEFINED TELURA_RANK_${dir})
        list(APPEND found ${dir})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# One static library a subsystem folder, over the sources it holds.
#   telura_library(NAME [DEPENDS subsystems...] [LIBRARIES outside libraries...])
# DEPENDS names exactly the subsystems whose headers the folder includes;
# configuring fails on a dependency that points up or sideways, on an
# include of a subsystem not named, and on a subsystem named but not used.
function(telura_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;LIBRARIES" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER srcs EXCLUDE REGEX ".*/main\\.cpp$")
  if(NOT DEFINED TELURA_RANK_${name})
    message(FATAL_ERROR "${name}: not a layer of cmake/layers.cmake")
  endif()
  foreach(dep ${ARG_DEPENDS})
    if(NOT DEFINED TELURA_RANK_${dep})
      message(FATAL_ERROR "${name}: depends on ${dep}, which is not a layer")
    endif()
    if(NOT TELURA_RANK_${dep} LESS TELURA_RANK_${name})
      message(FATAL_ERROR "${name} (layer ${TELURA_RANK_${name}}) may not depend on ${dep} "
                          "(layer ${TELURA_RANK_${dep}}): dependencies point down only")
    endif()
  endforeach()
  telura_included_subsystems(used ${srcs} ${headers})
  list(REMOVE_ITEM used ${name})
  foreach(dir ${used})
    if(NOT dir IN_LIST ARG_DEPENDS)
      message(FATAL_ERROR "${name} includes headers of ${dir} without depending on it")
    endif()
  endforeach()
  foreach(dep ${ARG_DEPENDS})
    if(NOT dep IN_LIST used)
      message(FATAL_ERROR "${name} depends on ${dep} but includes none of its headers")
    endif()
  endforeach()

  add_library(telura_${name} STATIC ${srcs})
  target_include_directories(telura_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  foreach(dep ${ARG_DEPENDS})
    target_link_libraries(telura_${name} PUBLIC telura_${dep})
  endforeach()
  if(ARG_LIBRARIES)
    target_link_libraries(telura_${name} PUBLIC ${ARG_LIBRARIES})
  endif()
  telura_settings_check(${name})
endfunction()

# The settings record belongs to the program: the menus edit it and the
# program hands every display the values it reads. A library below the menus
# that named the record or an object called `setup` (through a header it may
# not include, or a declaration of its own) fails the build: after each such
# library is built, its symbol table is searched for both.
function(telura_settings_check name)
  if(NOT TELURA_RANK_${name} LESS TELURA_RANK_menus)
    return()
  endif()
  if(NOT CMAKE_NM)
    message(STATUS "${name}: the settings check needs nm; left out")
    return()
  endif()
  add_custom_command(TARGET telura_${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DLIBRARY=$<TARGET_FILE:telura_${name}>
            -DNAME=${name} -P ${PROJECT_SOURCE_DIR}/cmake/settings_check.cmake
    VERBATIM)
endfunction()

# Links `target` with the libraries of the subsystems its sources include.
function(telura_link_used target)
  telura_included_subsystems(used ${ARGN})
  foreach(dir ${used})
    target_link_libraries(${target} PRIVATE telura_${dir})
  endforeach()
endfunction()

# The link check: for every library a small program that links all of its
# objects (not only those something asks for) against the libraries it
# depends on and nothing else. A call into a layer the library does not
# depend on, even one declared by hand instead of through a header, is then
# an undefined symbol and the build fails.
function(telura_layer_link_checks)
  if(CMAKE_VERSION VERSION_LESS 3.24)
    message(STATUS "Layer link check needs CMake 3.24; left out")
    return()
  endif()
  set(main ${CMAKE_CURRENT_BINARY_DIR}/layer_check_main.cpp)
  file(WRITE ${main} "int main() { return 0; }\n")
  foreach(name ${TELURA_SUBSYSTEMS})
    add_executable(layer_check_${name} ${main})
    target_link_libraries(layer_check_${name} PRIVATE
                          "$<LINK_LIBRARY:WHOLE_ARCHIVE,telura_${name}>")
  endforeach()
endfunction()

