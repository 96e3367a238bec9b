set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(TALVERO_RESOURCES ${CMAKE_BINARY_DIR}/resources) # the programs look for the pack beside their own folder

# Records are built with designated initialisers that leave the rest at their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC 12's optimiser reports these inside the standard library's own strings and optionals.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -fpch-preprocess)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # The cache stays under build/ unless CCACHE_DIR names another, which several checkouts can share: the paths
    # that it keeps are relative.
    set(ccache_dir $ENV{CCACHE_DIR})
    if(NOT ccache_dir)
        set(ccache_dir ${CMAKE_SOURCE_DIR}/build/ccache)
    endif()
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DIR=${ccache_dir} CCACHE_TEMPDIR=${ccache_dir}/tmp
        CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
