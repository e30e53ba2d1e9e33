# The Debian packages that hold these are listed in packaging/packages.txt.
foreach(package box2d benchmark CLI11 fmt glm GTest nlohmann_json PkgConfig spdlog)
  find_package(${package} REQUIRED)
endforeach()

pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_ttf glesv2 openal sndfile lame polyclipping sqlite3)
pkg_check_modules(GAME_LIBRARIES REQUIRED IMPORTED_TARGET libzip libcrypto libcurl muparser sqlite3)
pkg_check_modules(TEST_LIBRARIES REQUIRED IMPORTED_TARGET cpp-httplib)
