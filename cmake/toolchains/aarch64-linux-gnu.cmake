# Cross build for 64-bit Arm Linux: Debian's g++-aarch64-linux-gnu against the
# arm64 libraries that scripts/arm64-sysroot unpacks under build/arm64-sysroot.
# Programs run through qemu-aarch64, so ctest and test discovery work as usual.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

cmake_path(ABSOLUTE_PATH CMAKE_CURRENT_LIST_DIR NORMALIZE OUTPUT_VARIABLE singoff_toolchain_dir)
cmake_path(APPEND singoff_toolchain_dir ../../build/arm64-sysroot OUTPUT_VARIABLE CMAKE_SYSROOT)
cmake_path(NORMAL_PATH CMAKE_SYSROOT)
if(NOT EXISTS ${CMAKE_SYSROOT}/usr/include/SDL2/SDL.h)
  message(FATAL_ERROR "No arm64 sysroot at ${CMAKE_SYSROOT}: run scripts/install-deps --arm64")
endif()

# Libraries, headers and CMake packages come from the sysroot; build-time
# programs (python3, sox) from the host.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(ENV{PKG_CONFIG_SYSROOT_DIR} ${CMAKE_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR} ${CMAKE_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${CMAKE_SYSROOT}/usr/share/pkgconfig)

find_program(SINGOFF_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${SINGOFF_QEMU_AARCH64} -L ${CMAKE_SYSROOT})
