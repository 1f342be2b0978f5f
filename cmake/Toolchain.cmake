# Compiler, linker and cache settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# Game arithmetic is single precision in the written order, so nothing may be fused.
add_compile_options(-ffp-contract=off -pthread -Wall -Wextra -Wfloat-conversion -Werror -Wno-missing-field-initializers)
# g++ 12 reports these inside the standard library once it optimises.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                    -Wno-stringop-overread)
add_compile_definitions(FMT_SHARED)
include_directories(src tools tests)

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold -Wl,--as-needed)
endif()

# With paths made relative and the precompiled header known by a checksum, all checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# One precompiled header of the standard library serves every target.
set(PRECOMPILED ${CMAKE_BINARY_DIR}/precompiled/standard.h)
configure_file(cmake/standard.h ${PRECOMPILED} COPYONLY)
file(SHA1 ${PRECOMPILED} checksum)
file(CONFIGURE OUTPUT ${PRECOMPILED}.gch.sum CONTENT ${checksum})
get_directory_property(options COMPILE_OPTIONS)
string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
add_custom_command(OUTPUT ${PRECOMPILED}.gch
  COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -DFMT_SHARED ${flags} ${options} -x c++-header ${PRECOMPILED}
          -o ${PRECOMPILED}.gch
  DEPENDS ${PRECOMPILED} COMMENT "Precompiling the standard headers")
add_custom_target(precompiled DEPENDS ${PRECOMPILED}.gch)
