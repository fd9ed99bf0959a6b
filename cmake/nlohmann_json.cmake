# SPDX-License-Identifier: GPL-3.0-or-later
# nlohmann-json, the JSON writer of the core: header-only, from Debian's package. The
# native build takes the package as it is. Emscripten's compiler must not search the
# host's /usr/include, so the web build gets a folder of its own that holds only a link
# to the package's headers.
if(EMSCRIPTEN)
  find_path(QUARVEX_NLOHMANN_JSON_INCLUDE nlohmann/json.hpp
            PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(nlohmann_view ${CMAKE_BINARY_DIR}/nlohmann-json)
  file(MAKE_DIRECTORY ${nlohmann_view})
  file(CREATE_LINK ${QUARVEX_NLOHMANN_JSON_INCLUDE}/nlohmann ${nlohmann_view}/nlohmann SYMBOLIC)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${nlohmann_view})
else()
  find_package(nlohmann_json 3 REQUIRED)
endif()
