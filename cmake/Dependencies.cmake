# Every third-party library is found here once; modules link the imported targets.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(OpenSSL 3 REQUIRED)
# libcurl as nuv::curl: the small static build that scripts/setup makes
# (scripts/build-third-party: HTTP(S) over the system OpenSSL, none of the Kerberos, LDAP, RTMP
# and SSH libraries Debian's brings), else Debian's; sanitizer builds take Debian's.
set(NUV_CURL_PREFIX "${PROJECT_SOURCE_DIR}/build/third_party/curl" CACHE PATH
  "Prefix of the small static libcurl (scripts/build-third-party)")
find_package(ZLIB REQUIRED)
add_library(nuv_curl INTERFACE)
add_library(nuv::curl ALIAS nuv_curl)
if(NUV_SANITIZE STREQUAL "" AND EXISTS "${NUV_CURL_PREFIX}/.built")
  target_include_directories(nuv_curl SYSTEM INTERFACE "${NUV_CURL_PREFIX}/include")
  target_compile_definitions(nuv_curl INTERFACE CURL_STATICLIB)
  target_link_libraries(nuv_curl INTERFACE "${NUV_CURL_PREFIX}/lib/libcurl.a" OpenSSL::SSL
    OpenSSL::Crypto ZLIB::ZLIB Threads::Threads)
  target_link_options(nuv_curl INTERFACE "LINKER:--exclude-libs,libcurl.a")
  message(STATUS "libcurl: the small static build in ${NUV_CURL_PREFIX}")
else()
  find_package(CURL REQUIRED)
  target_link_libraries(nuv_curl INTERFACE CURL::libcurl)
  message(STATUS "libcurl: Debian's shared library")
endif()
find_package(SDL2 REQUIRED)
find_package(SDL2_image QUIET)
find_package(SDL2_ttf QUIET)
find_package(box2d QUIET)
pkg_check_modules(SDL2_IMAGE_PC IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_TTF_PC IMPORTED_TARGET SDL2_ttf)

# FFmpeg as nuv::ffmpeg: the product's own small static build that scripts/setup makes
# (scripts/build-ffmpeg: only the formats the product plays, no further shared library), else
# Debian's shared libraries. Sanitizer builds take Debian's: their suppressions name FFmpeg's
# uninstrumented shared libraries.
set(NUV_FFMPEG_PREFIX "${PROJECT_SOURCE_DIR}/build/third_party/ffmpeg" CACHE PATH
  "Prefix of the small static FFmpeg (scripts/build-ffmpeg)")
set(nuv_ffmpeg_modules libavformat libavcodec libswscale libswresample libavutil)
add_library(nuv_ffmpeg INTERFACE)
add_library(nuv::ffmpeg ALIAS nuv_ffmpeg)
if(NUV_SANITIZE STREQUAL "" AND EXISTS "${NUV_FFMPEG_PREFIX}/.built")
  set(nuv_pkg_config_path "$ENV{PKG_CONFIG_PATH}")
  set(ENV{PKG_CONFIG_PATH} "${NUV_FFMPEG_PREFIX}/lib/pkgconfig")
  pkg_check_modules(FFMPEG_SMALL REQUIRED ${nuv_ffmpeg_modules})
  set(ENV{PKG_CONFIG_PATH} "${nuv_pkg_config_path}")
  # Full paths of the archives (so that a rebuilt FFmpeg relinks), then what they need.
  target_include_directories(nuv_ffmpeg SYSTEM INTERFACE ${FFMPEG_SMALL_INCLUDE_DIRS})
  target_link_libraries(nuv_ffmpeg INTERFACE ${FFMPEG_SMALL_LINK_LIBRARIES} m Threads::Threads)
  # The programs export their own symbols for the log's call stacks; FFmpeg's thousands stay
  # out of the dynamic symbol table, which every stack-frame look-up scans.
  target_link_options(nuv_ffmpeg INTERFACE
    "LINKER:--exclude-libs,libavformat.a:libavcodec.a:libswscale.a:libswresample.a:libavutil.a")
  message(STATUS "FFmpeg: the small static build in ${NUV_FFMPEG_PREFIX}")
else()
  pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET ${nuv_ffmpeg_modules})
  target_link_libraries(nuv_ffmpeg INTERFACE PkgConfig::FFMPEG)
  message(STATUS "FFmpeg: Debian's shared libraries")
endif()
if(NUV_TESTS)
  find_package(GTest REQUIRED)
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
if(NUV_BENCH)
  find_package(benchmark REQUIRED)
endif()
