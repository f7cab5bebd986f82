# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (POSIX threads, so
# that std::thread and std::mutex exist). NILFRAC_WINDOWS_RACINES: the prefixes
# of the libraries built for Windows (toolkit, GoogleTest, chmlib), searched
# instead of the build machine's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)
set(CMAKE_AR ${triplet}-gcc-ar-posix)
set(CMAKE_RANLIB ${triplet}-gcc-ranlib-posix)

list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES NILFRAC_WINDOWS_RACINES)
set(CMAKE_FIND_ROOT_PATH /usr/${triplet} ${NILFRAC_WINDOWS_RACINES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
