# How our own code is compiled, and the two kinds of target that most folders need.

# Everything is linked statically, so that the deliverables import only system libraries.
add_link_options(-static)
# The same sources give the same bytes: no time stamp from the linker, and release builds stripped by it, so that an
# install copies only what changed instead of stripping every file again.
add_link_options(LINKER:--no-insert-timestamp $<$<CONFIG:Release>:-s>)
# x87 arithmetic would change single-precision results and exact comparisons. Windows calls back on stacks that
# are aligned to four bytes only.
add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-msse2;-mfpmath=sse;-mstackrealign>")

set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
# The build type of the tests: library assertions here, trapping undefined-behaviour checks below.
set(CMAKE_C_FLAGS_CHECKED "-Og -g1")
set(CMAKE_CXX_FLAGS_CHECKED "-Og -g1 -D_GLIBCXX_ASSERTIONS")

add_library(velto_options INTERFACE)
target_include_directories(velto_options INTERFACE "${PROJECT_SOURCE_DIR}")
target_compile_definitions(velto_options INTERFACE _WIN32_WINNT=0x0601 WIN32_LEAN_AND_MEAN NOMINMAX=1)
set(undefined_behaviour_traps -fsanitize=undefined,float-cast-overflow -fsanitize-undefined-trap-on-error)
target_compile_options(velto_options INTERFACE
    "$<$<COMPILE_LANGUAGE:C,CXX>:-Wall;-Wextra;-Werror>"
    "$<$<AND:$<COMPILE_LANGUAGE:CXX>,$<CONFIG:Checked>>:${undefined_behaviour_traps}>")

# velto_library(name [dependency...]): all sources of the current folder as one static library.
function(velto_library name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC velto_options ${ARGN})
endfunction()

# velto_test(name [SOURCES file...] [LINK dependency...] [LOCK resource...] [TIMEOUT seconds])
# One GoogleTest program, name_test, from SOURCES or else from the folder's *Test.cpp and *.rc. Programs that LOCK the
# same resource never run at once: "desktop" is focus, pointer and clipboard; "effect" is the effect's named objects.
function(velto_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "SOURCES;LINK;LOCK")
    if(NOT arg_SOURCES)
        file(GLOB arg_SOURCES CONFIGURE_DEPENDS *Test.cpp *.rc)
    endif()
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 400)
    endif()
    add_executable(${name}_test ${arg_SOURCES})
    target_link_libraries(${name}_test PRIVATE ${arg_LINK} test_fixtures GTest::gmock_main)
    add_test(NAME ${name} COMMAND ${name}_test --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT} RESOURCE_LOCK "${arg_LOCK}")
endfunction()
