# CMake toolchain file for building C programs against vela:
#
#   cmake -DCMAKE_TOOLCHAIN_FILE=<sysroot>/usr/share/vela/toolchain.cmake ...
#
# The compiler is vela-cc, which brings vela's headers, start files and
# libraries itself, so CMAKE_SYSROOT stays unset: CMake would hand
# --sysroot to the link, and the link editor would then look for -rpath
# folders inside the sysroot.  Libraries, headers and packages are looked
# for in the sysroot only; programs (code generators) on the build machine.
# Programs built here run under qemu-ppc (try_run, add_test).  vela has no
# C++ library: projects are C only.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR powerpc)

get_filename_component(VELA_SYSROOT "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
set(CMAKE_C_COMPILER "@VELA_CC@")
set(CMAKE_AR "@CROSS@ar" CACHE FILEPATH "archiver")
set(CMAKE_RANLIB "@CROSS@ranlib" CACHE FILEPATH "archive indexer")
set(CMAKE_STRIP "@CROSS@strip" CACHE FILEPATH "strip")
set(PKG_CONFIG_EXECUTABLE "${CMAKE_CURRENT_LIST_DIR}/pkg-config" CACHE FILEPATH "pkg-config for vela")

set(CMAKE_FIND_ROOT_PATH "${VELA_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-ppc -L "${VELA_SYSROOT}")
