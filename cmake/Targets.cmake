# The library headers that nearly every file needs are compiled once, here.
file(CONFIGURE OUTPUT Precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/Precompiled.cpp)
target_compile_definitions(precompiled PUBLIC FMT_SHARED)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <numeric> <optional> <span>
    <string> <typeindex> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A static library of every source under FOLDERS whose path does not match EXCEPT.
function(velmora_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" EXCEPT "FOLDERS;USES;PRIVATELY")
    list(TRANSFORM arg_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${arg_FOLDERS})
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATELY})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

function(velmora_program name main)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" USES)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()

# Lets one source include "AssetFiles.inc": the quoted name of every file under Assets.
function(velmora_list_assets)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" FOR "")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/Assets
        Assets/*.json Assets/*.svg Assets/*.glsl)
    list(JOIN files "\",\n\"" names)
    file(CONFIGURE OUTPUT Generated/AssetFiles.inc CONTENT "\"${names}\"\n")
    set_source_files_properties(${arg_FOR} PROPERTIES INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/Generated)
endfunction()
