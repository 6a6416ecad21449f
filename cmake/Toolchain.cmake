# The language, the warnings, and what keeps the build fast: ccache and mold.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC before 13 frees temporaries in co_await expressions twice. Use Clang 19: ./play installs it.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Designated initialisers leave fields to their defaults on purpose, and std::stable_sort in this standard library
# calls a function that it has itself deprecated.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-deprecated-declarations)
add_compile_definitions(_GLIBCXX_ASSERTIONS GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)
add_link_options(-Wl,--as-needed)
include_directories(${PROJECT_SOURCE_DIR})

if(VELMOR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(VELMOR_FUZZ)
    # Coverage in every library, so that libFuzzer steers towards what the parsers have not yet seen.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Source files name themselves from the tree's root (in `__FILE__` and `std::source_location`), as a cached object
# made in another work tree would otherwise keep that tree's path, and messages that quote our code would differ by
# where a file happened to be compiled.
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)

# With paths made relative and the precompiled header known by its checksum file, work trees share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
        # CMake would also name the header's source by its full path, which ccache cannot make relative.
        set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
    endif()
endif()
