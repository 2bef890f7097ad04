# Adds the .cpp files of the calling folder to `target`, and every folder below it that has a CMakeLists.txt.
function(add_folder target)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    target_sources(${target} PRIVATE ${sources})
    add_subfolders()
endfunction()

function(add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Compiles a text file into `target`: `#include "<file>.inc"` gives its text as a string literal.
function(embed_text target file)
    file(READ ${file} text)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/embedded/${file}.inc CONTENT "R\"embedded(@text@)embedded\"\n" @ONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/embedded)
    target_compile_options(${target} PRIVATE -Wno-overlength-strings)
endfunction()

# Gives `target` an include folder that shows only these folders of src/, as links, so that an include of any
# other layer's header does not compile. Whatever links the target sees them too.
function(layer_view target)
    set(view ${PROJECT_BINARY_DIR}/layers/${target})
    foreach(folder IN LISTS ARGN)
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY ${view}/${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
    endforeach()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL INTERFACE_LIBRARY)
        target_include_directories(${target} INTERFACE ${view})
    else()
        target_include_directories(${target} PUBLIC ${view})
    endif()
endfunction()

# The family of activities in the calling folder: a library of its own that sees common/ and its own folder
# alone, so that one family's header does not compile in another's code.
function(activity_family)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME family)
    set(target activities_${family})
    add_library(${target} STATIC)
    layer_view(${target} engine app activities/common activities/${family})
    target_link_libraries(${target} PUBLIC activities_common)
    target_link_libraries(activities INTERFACE ${target})
    add_folder(${target})
    set_property(GLOBAL APPEND PROPERTY ACTIVITY_FAMILIES ${target})
endfunction()

# Checks at every build that no layer reaches past what it may see: that no include in src/ climbs out of its
# folder with "../", and that no library needs a symbol that only a library above it or beside it defines.
# LAYERS names the libraries; BELOW gives, for each, those it may call: "dispatch:activities,app".
function(check_layers)
    cmake_parse_arguments(PARSE_ARGV 0 check "" "" "LAYERS;BELOW")
    set(archives "")
    foreach(layer IN LISTS check_LAYERS)
        string(APPEND archives "${layer}=$<TARGET_FILE:${layer}>\n")
    endforeach()
    string(REPLACE ";" "\n" below "${check_BELOW}")
    set(plan ${PROJECT_BINARY_DIR}/layers/plan.cmake)
    file(GENERATE OUTPUT ${plan} CONTENT "set(ARCHIVES \"${archives}\")\nset(BELOW \"${below}\")\n")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp)
    set(stamp ${PROJECT_BINARY_DIR}/layers/checked)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DPLAN=${plan} -DSOURCES=${PROJECT_SOURCE_DIR}/src
                -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake
        DEPENDS ${check_LAYERS} ${sources} ${plan} ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake
        COMMENT "Checking that every layer keeps to its own and those below"
        VERBATIM)
    add_custom_target(layers_checked ALL DEPENDS ${stamp})
endfunction()
