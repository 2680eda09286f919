# A target is a folder: every source file below it belongs to it, and includes are written from the project's root.
# A folder given after it is left out.
function(plumwick_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(ARGC GREATER 2)
        list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${ARGV2}/")
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
endfunction()

function(plumwick_library target folder)
    add_library(${target} STATIC)
    plumwick_sources(${target} ${folder})
endfunction()

function(plumwick_program target folder)
    add_executable(${target})
    plumwick_sources(${target} ${folder} ${ARGN})
endfunction()
