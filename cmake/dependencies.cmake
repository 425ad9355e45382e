if(CMAKE_SYSROOT)
  # pkg-config reads the sysroot's own package files.
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "${CMAKE_SYSROOT}")
  set(ENV{PKG_CONFIG_LIBDIR}
      "${CMAKE_SYSROOT}/usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/pkgconfig:${CMAKE_SYSROOT}/usr/share/pkgconfig")
  # The sysroot's /usr/include is the compiler's own: passed again it would
  # come before the C++ headers and break their #include_next.
  list(APPEND CMAKE_C_IMPLICIT_INCLUDE_DIRECTORIES "${CMAKE_SYSROOT}/usr/include")
  list(APPEND CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES "${CMAKE_SYSROOT}/usr/include")
endif()
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Freetype REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)

# Everything the engine wraps; none of it is visible above the engine.
add_library(ember_deps_private INTERFACE)
target_include_directories(ember_deps_private SYSTEM INTERFACE
  ${CMAKE_SYSROOT}/usr/include/recastnavigation ${CMAKE_SYSROOT}/usr/include/flite ${CMAKE_SYSROOT}/usr/include/stb)
target_link_libraries(ember_deps_private INTERFACE
  SDL2::SDL2 PkgConfig::BULLET PkgConfig::GLES PkgConfig::OPENAL
  Freetype::Freetype SQLite::SQLite3 nlohmann_json::nlohmann_json
  Recast Detour DetourCrowd flite flite_cmu_us_kal flite_usenglish flite_cmulex)
