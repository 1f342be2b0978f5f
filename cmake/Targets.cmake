# Sources are found by folder: adding a file needs no change here.

function(hearthward_precompile target)
  add_dependencies(${target} precompiled)
  target_compile_options(${target} PRIVATE "SHELL:-include ${PRECOMPILED}")
endfunction()

# hearthward_library(NAME FOLDER...): everything in the folders but their main.cpp.
function(hearthward_library name)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  hearthward_precompile(${name})
endfunction()

# hearthward_program(NAME PATTERN LIBRARY...)
function(hearthward_program name pattern)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${pattern})
  list(FILTER sources EXCLUDE REGEX "/story/bot/")  # Part of the driver.
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN})
  hearthward_precompile(${name})
endfunction()

# The programs look for the content beside their own folder.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/content SYMBOLIC)
