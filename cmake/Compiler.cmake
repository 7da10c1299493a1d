if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ below 13 destroys temporaries inside a co_await expression twice. Use clang++-19.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-g1 -Wall -Wextra -Werror -Wno-missing-field-initializers -Wnon-virtual-dtor)
# Seeded games must play out the same on every processor.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-Xclang -fno-pch-timestamp)
endif()

set(HELVON_SANITIZERS "" CACHE STRING "What to pass to -fsanitize, or nothing")
if(HELVON_SANITIZERS)
    add_compile_options(-O1 -fsanitize=${HELVON_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${HELVON_SANITIZERS})
else()
    add_compile_options(-O2)
endif()

# Coverage for libFuzzer on all the code; only the targets in tests/fuzz link its driver.
option(HELVON_FUZZ "Build the fuzz targets" OFF)
if(HELVON_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Paths relative to the checkout let several checkouts share one cache.
    # The precompiled headers are cached too: without their time stamps, and with the sloppiness that they need.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)
