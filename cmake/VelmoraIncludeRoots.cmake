# Include roots. Sources name headers from the src/ folder ("engine/ChartEngine.h",
# "ui/CommandIds.h"), but no target sees src/ itself. Each root is a folder in the build tree
# that links some of src/'s folders:
#   VELMORA_LAYERS_ROOT  every folder but app/ and cli/: the core, the platform, the ui
#                        foundation and the subsystems' ui/ folders
#   VELMORA_APP_ROOT     app/ only, for the desktop program and its tests
#   VELMORA_CLI_ROOT     cli/ only, for the command line and its tests
# A subsystem that writes `#include "app/..."` therefore fails to compile: below the program
# there is no app/ to find. A header is reachable through one root only, so it is never seen
# twice under two names.
set(include_roots ${PROJECT_BINARY_DIR}/include-roots)
set(VELMORA_LAYERS_ROOT ${include_roots}/layers)
set(VELMORA_APP_ROOT ${include_roots}/app)
set(VELMORA_CLI_ROOT ${include_roots}/cli)

function(velmora_link_folder root name)
    file(MAKE_DIRECTORY ${root})
    if(NOT IS_SYMLINK ${root}/${name})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${root}/${name} SYMBOLIC)
    endif()
endfunction()

# A new folder under src/ joins the layers root at the next build.
file(GLOB src_entries LIST_DIRECTORIES true CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*)
foreach(entry IN LISTS src_entries)
    if(IS_DIRECTORY ${entry})
        get_filename_component(name ${entry} NAME)
        if(name STREQUAL "app")
            velmora_link_folder(${VELMORA_APP_ROOT} ${name})
        elseif(name STREQUAL "cli")
            velmora_link_folder(${VELMORA_CLI_ROOT} ${name})
        else()
            velmora_link_folder(${VELMORA_LAYERS_ROOT} ${name})
        endif()
    endif()
endforeach()
