# Each folder of the code is one static library, a module, that links only the modules below it.
#
# A module's headers are reached through an include root of its own that holds that one folder (a link
# to it), never through the source tree: a file sees the headers of its module and of the modules it
# links, and an include that points up or sideways ("menu/…" from bottle/) is "No such file" at compile
# time. That is how the layers stay honest.

# Makes `root/folder` a link to the source folder.
function(brindalia_include_root root folder)
  get_filename_component(parent "${root}/${folder}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  if(NOT EXISTS "${root}/${folder}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
  endif()
endfunction()

# brindalia_module(TARGET FOLDER SOURCES a.cpp … [PUBLIC deps…] [PRIVATE deps…])
function(brindalia_module target folder)
  cmake_parse_arguments(M "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  set(root "${CMAKE_BINARY_DIR}/include/${target}")
  brindalia_include_root("${root}" "${folder}")
  add_library(${target} STATIC ${M_SOURCES})
  target_include_directories(${target} PUBLIC "${root}")
  target_link_libraries(${target} PUBLIC ${M_PUBLIC} PRIVATE ${M_PRIVATE})
  set_property(GLOBAL APPEND PROPERTY BRINDALIA_MODULES ${target})
  set_property(TARGET ${target} PROPERTY BRINDALIA_FOLDER ${folder})
endfunction()

# The header check: every header of every module compiles on its own, with only its module's links.
function(brindalia_header_check)
  get_property(modules GLOBAL PROPERTY BRINDALIA_MODULES)
  set(checks)
  foreach(target IN LISTS modules)
    get_property(folder TARGET ${target} PROPERTY BRINDALIA_FOLDER)
    file(GLOB headers RELATIVE "${CMAKE_SOURCE_DIR}" CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.h")
    set(units)
    foreach(header IN LISTS headers)
      string(MAKE_C_IDENTIFIER "${header}" id)
      set(unit "${CMAKE_BINARY_DIR}/header-check/${id}.cpp")
      set(text "#include \"${header}\"\n")
      set(old "")
      if(EXISTS "${unit}")
        file(READ "${unit}" old)
      endif()
      if(NOT old STREQUAL text)
        file(WRITE "${unit}" "${text}")
      endif()
      list(APPEND units "${unit}")
    endforeach()
    if(units)
      add_library(header_check_${target} OBJECT EXCLUDE_FROM_ALL ${units})
      target_link_libraries(header_check_${target} PRIVATE ${target})
      list(APPEND checks header_check_${target})
    endif()
  endforeach()
  add_custom_target(header_check)
  add_dependencies(header_check ${checks})
endfunction()
