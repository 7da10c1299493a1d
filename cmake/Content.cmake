# The target `content` packs content/ into <build>/content, again whenever the sources or the program change.

file(GLOB_RECURSE content_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
# Written only when it differs, so that removing a source counts as a change too.
file(CONFIGURE OUTPUT content-sources.txt CONTENT "${content_sources}")

add_custom_command(OUTPUT content/packaged/builtin.bundle
                   COMMAND helvon pack ${PROJECT_SOURCE_DIR}/content content --cache content-cache
                   DEPENDS helvon ${content_sources} ${PROJECT_BINARY_DIR}/content-sources.txt
                   COMMENT "Packing the content" VERBATIM)
add_custom_target(content ALL DEPENDS content/packaged/builtin.bundle)
