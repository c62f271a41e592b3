# The code's layers: one static library per layer, linked only to the layers below it.
#
# boardgames_layer(NAME DIR [FLAT] [EXCLUDE FILE...] [USES LAYER...]) declares the layer NAME made of
# the sources under DIR (recursively, so a new file joins its layer with no edit here; FLAT takes
# only the files directly in DIR), except those of another layer nested inside DIR, and makes the
# target boardgames_NAME, linked PUBLIC to the layers of USES. A layer uses only layers declared
# before it, so the table has no cycle. USES is also what the include check enforces: a file of a
# layer includes headers of its own layer and of the layers reachable downwards through USES.
#
# boardgames_build_layers() makes the libraries and the include check once the table is complete.

set_property(GLOBAL PROPERTY BOARDGAMES_LAYERS "")

function(boardgames_layer name dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "FLAT" "" "EXCLUDE;USES")
  get_property(declared GLOBAL PROPERTY BOARDGAMES_LAYERS)
  foreach(used ${arg_USES})
    if(NOT used IN_LIST declared)
      message(FATAL_ERROR "Layer ${name} uses ${used}, which is not declared above it: "
                          "a layer may use only the layers below it")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY BOARDGAMES_LAYERS ${name})
  set_property(GLOBAL PROPERTY BOARDGAMES_LAYER_${name}_DIR ${dir})
  set_property(GLOBAL PROPERTY BOARDGAMES_LAYER_${name}_FLAT ${arg_FLAT})
  set_property(GLOBAL PROPERTY BOARDGAMES_LAYER_${name}_EXCLUDE "${arg_EXCLUDE}")
  set_property(GLOBAL PROPERTY BOARDGAMES_LAYER_${name}_USES "${arg_USES}")
endfunction()

# The files of layer `name` matching the globbing expressions `patterns` (e.g. *.cpp), less those of
# nested layers and its EXCLUDE list, into `out`.
function(boardgames_layer_files name out)
  get_property(layers GLOBAL PROPERTY BOARDGAMES_LAYERS)
  get_property(dir GLOBAL PROPERTY BOARDGAMES_LAYER_${name}_DIR)
  get_property(flat GLOBAL PROPERTY BOARDGAMES_LAYER_${name}_FLAT)
  get_property(exclude GLOBAL PROPERTY BOARDGAMES_LAYER_${name}_EXCLUDE)
  set(globs "")
  foreach(pattern ${ARGN})
    list(APPEND globs ${CMAKE_SOURCE_DIR}/${dir}/${pattern})
  endforeach()
  if(flat)
    file(GLOB files CONFIGURE_DEPENDS ${globs})
  else()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${globs})
  endif()
  foreach(other ${layers})
    get_property(other_dir GLOBAL PROPERTY BOARDGAMES_LAYER_${other}_DIR)
    string(FIND "${other_dir}/" "${dir}/" at)
    if(NOT other STREQUAL name AND at EQUAL 0)
      list(FILTER files EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${other_dir}/")
    endif()
  endforeach()
  foreach(file ${exclude})
    list(REMOVE_ITEM files ${CMAKE_SOURCE_DIR}/${dir}/${file})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(boardgames_build_layers)
  get_property(layers GLOBAL PROPERTY BOARDGAMES_LAYERS)
  set(table "")
  set(file_list "")
  set(checked_files "")
  foreach(name ${layers})
    get_property(dir GLOBAL PROPERTY BOARDGAMES_LAYER_${name}_DIR)
    get_property(flat GLOBAL PROPERTY BOARDGAMES_LAYER_${name}_FLAT)
    get_property(uses GLOBAL PROPERTY BOARDGAMES_LAYER_${name}_USES)
    boardgames_layer_files(${name} sources *.cpp)
    if(sources)
      add_library(boardgames_${name} STATIC ${sources})
      target_compile_options(boardgames_${name} PRIVATE ${BOARDGAMES_WARNINGS})
      set(scope PUBLIC)
    else()
      add_library(boardgames_${name} INTERFACE)
      set(scope INTERFACE)
    endif()
    set(used_targets "")
    foreach(used ${uses})
      list(APPEND used_targets boardgames_${used})
    endforeach()
    target_link_libraries(boardgames_${name} ${scope} ${used_targets})
    add_dependencies(boardgames_${name} layer_check)
    boardgames_layer_files(${name} files *.cpp *.h)
    list(APPEND checked_files ${files})
    foreach(file ${files})
      file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${file})
      string(APPEND file_list "${name}|${relative}\n")
    endforeach()
    string(REPLACE ";" "," uses_text "${uses}")
    if(flat)
      set(flat_text FLAT)
    else()
      set(flat_text "")
    endif()
    string(APPEND table "${name}|${dir}|${flat_text}|${uses_text}\n")
  endforeach()
  # Written only when they change, so that the check runs again only then or when a file changes.
  set(table_file ${CMAKE_BINARY_DIR}/layers.txt)
  set(files_file ${CMAKE_BINARY_DIR}/layer_files.txt)
  file(CONFIGURE OUTPUT ${table_file} CONTENT "${table}" @ONLY)
  file(CONFIGURE OUTPUT ${files_file} CONTENT "${file_list}" @ONLY)
  set(stamp ${CMAKE_BINARY_DIR}/layer_check.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DTABLE=${table_file} -DFILES=${files_file}
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${checked_files} ${table_file} ${files_file} ${CMAKE_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
    COMMENT "Checking that every include points down the layers"
    VERBATIM)
  add_custom_target(layer_check ALL DEPENDS ${stamp})
endfunction()
