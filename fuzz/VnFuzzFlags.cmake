# Included before the layers are defined when VN_FUZZ is on: every library is built for libFuzzer's
# coverage feedback with AddressSanitizer and UndefinedBehaviorSanitizer. Needs clang (scripts/fuzz.sh).
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VN_FUZZ needs clang; scripts/fuzz.sh configures it")
endif()
if(VN_SANITIZE)
    message(FATAL_ERROR "VN_FUZZ brings its own sanitizers; configure without VN_SANITIZE")
endif()
set(_vn_fuzz_san -fsanitize=address,undefined -fno-sanitize-recover=all)
add_compile_options(-fsanitize=fuzzer-no-link ${_vn_fuzz_san} -fno-omit-frame-pointer -O1 -g)
add_link_options(${_vn_fuzz_san})
