# Cross-building for 64-bit Windows with Debian's mingw-w64 compilers. The -posix ones: their
# C++ library has std::thread and std::mutex on POSIX threads (winpthreads).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZOBRILO_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZOBRILO_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZOBRILO_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${ZOBRILO_MINGW}-windres)

# Libraries and headers come from the mingw-w64 tree and from the toolkit that
# tools/windows/toolkit.sh builds (Qt, libsndfile); programs are the build machine's own.
if(NOT ZOBRILO_WIN_TOOLKIT AND DEFINED ENV{ZOBRILO_WIN_TOOLKIT})
    set(ZOBRILO_WIN_TOOLKIT "$ENV{ZOBRILO_WIN_TOOLKIT}")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZOBRILO_WIN_TOOLKIT ZOBRILO_WIN_PREFIKSY)
set(CMAKE_FIND_ROOT_PATH /usr/${ZOBRILO_MINGW})
if(ZOBRILO_WIN_TOOLKIT)
    list(APPEND CMAKE_FIND_ROOT_PATH "${ZOBRILO_WIN_TOOLKIT}")
    list(APPEND CMAKE_PREFIX_PATH "${ZOBRILO_WIN_TOOLKIT}")
endif()
# Libraries built beside the build rather than in the shared toolkit (libzip: tools/windows/libzip.sh).
foreach(prefiks IN LISTS ZOBRILO_WIN_PREFIKSY)
    list(APPEND CMAKE_FIND_ROOT_PATH "${prefiks}")
    list(APPEND CMAKE_PREFIX_PATH "${prefiks}")
endforeach()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
