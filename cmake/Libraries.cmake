# Every library comes from a package in packages.txt and is known here as lib::<name>.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

function(helvon_library name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    add_library(lib::${name} ALIAS PkgConfig::${name})
endfunction()

helvon_library(fmt fmt)
helvon_library(crypto libcrypto)
helvon_library(zip libzip)
helvon_library(curl libcurl)
helvon_library(httplib cpp-httplib)
helvon_library(window sdl2 SDL2_image glesv2 egl)
helvon_library(fonts freetype2 harfbuzz)
helvon_library(sound openal sndfile)
helvon_library(lua luajit)
helvon_library(protobuf protobuf)
helvon_library(gtest gtest gmock)

# By name, because the .pc files of these modules would pull in a second Lua.
set(HELVON_LUA_MODULES lua5.1-cjson lua5.1-lpeg lua5.1-socket)
set(HELVON_3D_LIBRARIES tinygltf Recast Detour)
