# The third-party libraries. All come from the system; scripts/packages.txt names their packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(ZLIB REQUIRED)

pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET
    sdl2 glesv2 egl harfbuzz freetype2 stb openal libavformat libavcodec libavutil libswscale
    sqlite3 libcurl libcrypto imgui)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)

find_package(meshoptimizer REQUIRED)
find_library(RecastLibrary Recast REQUIRED)
find_library(DetourLibrary Detour REQUIRED)
find_library(DetourCrowdLibrary DetourCrowd REQUIRED)
# By name, as its pkg-config file adds -DUTF8PROC_EXPORTS to every compile line, which only Windows builds read.
find_library(Utf8procLibrary utf8proc REQUIRED)
