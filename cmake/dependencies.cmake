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
  /usr/include/recastnavigation /usr/include/flite /usr/include/stb)
target_link_libraries(ember_deps_private INTERFACE
  SDL2::SDL2 PkgConfig::BULLET PkgConfig::GLES PkgConfig::OPENAL
  Freetype::Freetype SQLite::SQLite3 nlohmann_json::nlohmann_json
  Recast Detour DetourCrowd flite flite_cmu_us_kal flite_usenglish flite_cmulex)
