# Cross build for 64-bit Arm Linux against a Debian sysroot (scripts/arm64-sysroot.sh
# makes it); the tests run under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
if(NOT EMBER_ARM_SYSROOT)
  set(EMBER_ARM_SYSROOT "${CMAKE_CURRENT_LIST_DIR}/../build/arm64-sysroot")
endif()
get_filename_component(EMBER_ARM_SYSROOT "${EMBER_ARM_SYSROOT}" ABSOLUTE)
set(CMAKE_SYSROOT "${EMBER_ARM_SYSROOT}")
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L "${EMBER_ARM_SYSROOT}")
# The sysroot's libraries find their own dependencies there.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,-rpath-link,${EMBER_ARM_SYSROOT}/usr/lib/aarch64-linux-gnu -Wl,-rpath-link,${EMBER_ARM_SYSROOT}/lib/aarch64-linux-gnu")
