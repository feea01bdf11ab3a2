# The web build compiles against Emscripten's own system headers only. The
# header-only library it takes from Debian (nlohmann/json) comes through a
# folder of its own holding a link to just that library, never through
# /usr/include as a whole, which would pull in the host's C library.
set(_web_deps ${CMAKE_BINARY_DIR}/web-deps)
file(MAKE_DIRECTORY ${_web_deps}/include)
if(NOT EXISTS ${_web_deps}/include/nlohmann)
  file(CREATE_LINK /usr/include/nlohmann ${_web_deps}/include/nlohmann SYMBOLIC)
endif()
file(WRITE ${_web_deps}/nlohmann_json-config.cmake
  "if(NOT TARGET nlohmann_json::nlohmann_json)\n"
  "  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)\n"
  "  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES\n"
  "    INTERFACE_INCLUDE_DIRECTORIES \"${_web_deps}/include\")\n"
  "endif()\n")
configure_file(/usr/share/cmake/nlohmann_json/nlohmann_jsonConfigVersion.cmake
               ${_web_deps}/nlohmann_json-config-version.cmake COPYONLY)
set(nlohmann_json_DIR ${_web_deps} CACHE PATH "The web build's own nlohmann_json package" FORCE)
