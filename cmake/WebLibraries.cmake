# The libraries of the web build: SDL2 and its satellites and SQLite built for Emscripten by
# scripts/web-deps.sh (static, under BRINDALIA_WEB_PREFIX), and the header-only ones taken from the
# build machine's own Debian packages. They get the target names the desktop's packages give, so the
# modules' CMakeLists.txt stay the same for both.
set(BRINDALIA_WEB_PREFIX "" CACHE PATH "Where scripts/web-deps.sh installed the libraries for the web")
if(NOT BRINDALIA_WEB_PREFIX)
  message(FATAL_ERROR "The web build needs -DBRINDALIA_WEB_PREFIX=… (scripts/web.sh sets it)")
endif()
list(APPEND CMAKE_PREFIX_PATH "${BRINDALIA_WEB_PREFIX}")
list(APPEND CMAKE_FIND_ROOT_PATH "${BRINDALIA_WEB_PREFIX}")

# SDL2_image's package asks for libpng and libjpeg, which its stb backend does without.
foreach(lib JPEG PNG)
  add_library(${lib}::${lib} INTERFACE IMPORTED)
  set(${lib}_FOUND TRUE)
endforeach()
# Emscripten's sysroot has an SDL2 package of its own that asks for the port: this one is ours.
find_package(SDL2 CONFIG REQUIRED PATHS "${BRINDALIA_WEB_PREFIX}/lib/cmake/SDL2" NO_DEFAULT_PATH)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
# The static builds export only their "-static" names.
foreach(pair SDL2::SDL2=SDL2::SDL2-static SDL2_ttf::SDL2_ttf=SDL2_ttf::SDL2_ttf-static
        SDL2_image::SDL2_image=SDL2_image::SDL2_image-static SDL2_mixer::SDL2_mixer=SDL2_mixer::SDL2_mixer-static)
  string(REPLACE "=" ";" names "${pair}")
  list(GET names 0 name)
  list(GET names 1 static)
  if(NOT TARGET ${name})
    add_library(${name} INTERFACE IMPORTED)
    set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES ${static})
  endif()
endforeach()

add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES IMPORTED_LOCATION "${BRINDALIA_WEB_PREFIX}/lib/libsqlite3.a"
                      INTERFACE_INCLUDE_DIRECTORIES "${BRINDALIA_WEB_PREFIX}/include")

function(brindalia_web_link root target name)
  file(MAKE_DIRECTORY "${root}")
  if(NOT EXISTS "${root}/${name}")
    file(CREATE_LINK "${target}" "${root}/${name}" SYMBOLIC)
  endif()
endfunction()

# libc++ 13 has coroutines only under std::experimental; a header of the standard's name maps them.
add_compile_options(-isystem "${CMAKE_SOURCE_DIR}/cmake/web-compat" -Wno-deprecated-experimental-coroutine)

# spdlog, fmt and nlohmann-json as headers only, from a folder that holds just them (never the host's
# whole /usr/include, whose C library is not Emscripten's).
set(web_headers "${CMAKE_BINARY_DIR}/web-headers")
foreach(dir spdlog fmt nlohmann)
  brindalia_web_link("${web_headers}" "/usr/include/${dir}" "${dir}")
endforeach()
add_library(spdlog::spdlog INTERFACE IMPORTED)
set_target_properties(spdlog::spdlog PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${web_headers}"
                      INTERFACE_COMPILE_DEFINITIONS "SPDLOG_FMT_EXTERNAL;FMT_HEADER_ONLY;SPDLOG_NO_THREAD_ID")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${web_headers}")
