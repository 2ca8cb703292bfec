# Compiler cache, warnings and sanitizers shared by every target.

find_program(VN_CCACHE ccache)
if(VN_CCACHE)
    # The base directory makes cache keys relative, so a fresh clone in another folder hits the same cache.
    set(_vn_ccache ${CMAKE_COMMAND} -E env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${VN_CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${_vn_ccache})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${_vn_ccache})
endif()

add_compile_options(-Wall -Wextra -Wno-unused-parameter -Werror=format-security -Werror=return-type)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Lets ccache cache compilations that use precompiled headers.
    add_compile_options(-fpch-preprocess)
    # Qt makes all code position-independent, and GCC then keeps every global function open to interposition,
    # so it does not inline calls within a library; nothing here is ever interposed.
    add_compile_options($<$<CONFIG:Release>:-fno-semantic-interposition>)
endif()

# lld links the large sanitized binaries in a fraction of the time of the default linker.
find_program(VN_LLD ld.lld)
if(VN_LLD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_link_options(-fuse-ld=lld)
endif()

# The dynamic-type check (vptr) hashes the object at every member access of a polymorphic class: it took a
# quarter of the sanitized build's compile time. The fuzz build, where outside data meets the class
# hierarchy, keeps it (fuzz/VnFuzzFlags.cmake).
if(VN_SANITIZE)
    set(_vn_san -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${_vn_san} -O1 -g1)
    add_link_options(${_vn_san})
endif()

