# The target `content` packs content/ into <build>/content, again whenever the sources or the program change.

file(GLOB_RECURSE content_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
# Written only when it differs, so that removing a source counts as a change too.
file(CONFIGURE OUTPUT content-sources.txt CONTENT "${content_sources}")

# It also drafts the component class of a sample panel, which the tests compile and run on that panel. The draft
# of the last build goes first, as the packer writes a draft only where there is no file.
add_custom_command(OUTPUT content/packaged/builtin.bundle content/LineupPanelDraft.cpp
                   COMMAND ${CMAKE_COMMAND} -E rm -f content/LineupPanelDraft.cpp
                   COMMAND helvon pack ${PROJECT_SOURCE_DIR}/content content --cache content-cache
                           --generate ui/LineupPanel content/LineupPanelDraft.cpp
                   DEPENDS helvon ${content_sources} ${PROJECT_BINARY_DIR}/content-sources.txt
                   COMMENT "Packing the content" VERBATIM)
add_custom_target(content ALL DEPENDS content/packaged/builtin.bundle)
