# Cross-builds for 32-bit Windows on Debian. VELTO_DEPS is the folder that scripts/setup prepared.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELTO_DEPS)
set(CMAKE_CROSSCOMPILING_EMULATOR "${VELTO_DEPS}/bin/wine32")
set(VELTO_EXPAT_SOURCE "${VELTO_DEPS}/expat" CACHE PATH "expat's source folder")
set(VELTO_ZLIB_LICENCE /usr/share/doc/libz-mingw-w64-dev/copyright CACHE FILEPATH "The licence of zlib")
set(VELTO_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source folder")
set(VELTO_FONT_FOLDER /usr/share/fonts/truetype/open-sans CACHE PATH "The folder of the Open Sans fonts")
set(VELTO_FONT_LICENCE /usr/share/common-licenses/Apache-2.0 CACHE FILEPATH "The text of their licence")
