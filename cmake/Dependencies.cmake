# The tools that generate resources.
find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# Third-party code is compiled from source folders outside the repository.

function(require_source variable what)
    if(NOT EXISTS "${${variable}}/CMakeLists.txt")
        message(FATAL_ERROR "Set ${variable} to the folder that holds the source of ${what}.")
    endif()
endfunction()

require_source(VELTO_EXPAT_SOURCE expat)
foreach(option SHARED_LIBS BUILD_TOOLS BUILD_EXAMPLES BUILD_TESTS BUILD_DOCS BUILD_PKGCONFIG ENABLE_INSTALL DTD)
    set(EXPAT_${option} OFF CACHE BOOL "" FORCE)
endforeach()
block()
    set(CMAKE_MESSAGE_LOG_LEVEL WARNING)
    add_subdirectory("${VELTO_EXPAT_SOURCE}" expat EXCLUDE_FROM_ALL SYSTEM)
endblock()
# Debian's patched source does not compile with EXPAT_DTD, but its guard against entity expansion needs XML_DTD.
target_compile_definitions(expat PRIVATE XML_DTD=1)
install(FILES "${VELTO_EXPAT_SOURCE}/COPYING" DESTINATION licences RENAME expat.txt)

# The static archive, named in full: the import library beside it would make the DLL need zlib's own.
find_library(VELTO_ZLIB NAMES libz.a REQUIRED)
add_library(zlib STATIC IMPORTED)
set_target_properties(zlib PROPERTIES IMPORTED_LOCATION "${VELTO_ZLIB}")
install(FILES "${VELTO_ZLIB_LICENCE}" DESTINATION licences RENAME zlib.txt)

if(VELTO_TESTS)
    require_source(VELTO_GTEST_SOURCE GoogleTest)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory("${VELTO_GTEST_SOURCE}" googletest EXCLUDE_FROM_ALL SYSTEM)
endif()
