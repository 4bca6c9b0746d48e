find_package(PkgConfig REQUIRED)
find_package(box2d 2.4 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(SystemLibraries REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_ttf openal vorbisfile libcurl nettle libzip)

# Headers only: the libraries are loaded when a video first plays.
pkg_check_modules(FFmpeg REQUIRED libavformat libavcodec libavutil libswscale libswresample)

# What only the engine and the platform layer may include.
add_library(gridlash_libraries INTERFACE)
target_link_libraries(gridlash_libraries INTERFACE
    PkgConfig::SystemLibraries box2d::box2d nlohmann_json::nlohmann_json ${CMAKE_DL_LIBS})
target_include_directories(gridlash_libraries SYSTEM INTERFACE ${FFmpeg_INCLUDE_DIRS})
