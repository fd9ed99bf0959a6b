# SPDX-License-Identifier: GPL-3.0-or-later
# Each layer of the program is a static library that sees only its own headers and
# those of the layers it links. Sources include headers as "layer/name.h", so a
# layer's include folder holds one link named after the layer, to its source folder:
# an include of a layer that is not linked finds no such folder and fails to compile.
#
#   quarvex_layer(NAME SOURCES file.cpp ... [PUBLIC target ...] [PRIVATE target ...])
#
# makes the target quarvex_NAME from the current source folder. PUBLIC lists the
# layers whose headers this layer's own headers include; PRIVATE those only its
# sources use.
function(quarvex_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SOURCES;PUBLIC;PRIVATE")
  quarvex_layer_view(${name} view)
  add_library(quarvex_${name} STATIC ${layer_SOURCES})
  target_include_directories(quarvex_${name} PUBLIC ${view})
  target_link_libraries(quarvex_${name} PUBLIC ${layer_PUBLIC} PRIVATE ${layer_PRIVATE})
endfunction()

# Makes the include folder of the layer NAME (the current source folder) and sets OUT to it.
function(quarvex_layer_view name out)
  set(view ${CMAKE_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${view}/${name} SYMBOLIC)
  set(${out} ${view} PARENT_SCOPE)
endfunction()
