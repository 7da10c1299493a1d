# The standard headers and fmt take most of a typical file's compile time; each layer parses them once.
set(HELVON_PRECOMPILED <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <span> <string>
                       <string_view> <unordered_map> <utility> <vector> <fmt/core.h> <fmt/format.h>)
function(helvon_precompile target)
    target_precompile_headers(${target} PRIVATE ${HELVON_PRECOMPILED})
endfunction()

# helvon_layer(<name> FOLDERS <folder>... [USES <layer>...] [LIBRARIES <library>...])
#
# A layer is an object library: classes register themselves, so the linker must not drop the files that nothing
# names. Linking helvon::<name> brings in the layer and all that it uses.
function(helvon_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;USES;LIBRARIES" ${ARGN})
    list(TRANSFORM LAYER_FOLDERS APPEND "/*.cpp")
    list(TRANSFORM LAYER_USES PREPEND "helvon::")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${LAYER_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/(app|drive)/Main.cpp$")

    add_library(${name}_layer INTERFACE)
    add_library(helvon::${name} ALIAS ${name}_layer)
    target_include_directories(${name}_layer INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name}_layer INTERFACE ${LAYER_USES} ${LAYER_LIBRARIES})
    if(NOT sources)
        return()
    endif()

    add_library(${name} OBJECT ${sources})
    helvon_precompile(${name})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${LAYER_USES} ${LAYER_LIBRARIES})
    target_sources(${name}_layer INTERFACE $<TARGET_OBJECTS:${name}>)
endfunction()

add_custom_target(check_includes ALL COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-includes VERBATIM
                  COMMENT "Checking the direction of includes")
