# Helpers that give every module, test suite and benchmark the same shape.

set(NUV_WARNINGS -Wall -Wextra)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 at -O2/-O3 reports -Wrestrict inside libstdc++'s own string code (a known false
  # positive of that compiler), so optimised builds would stop on the standard library.
  list(APPEND NUV_WARNINGS -Wno-restrict)
endif()
if(NUV_WERROR)
  list(APPEND NUV_WARNINGS -Werror)
endif()

if(NUV_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
elseif(NUV_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# nuv_library(NAME DIR [DEPS ...]): a static library of every .cpp in DIR.
function(nuv_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    # A module whose first source is still being written.
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "")
    set(sources ${stub})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${NUV_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  # Every library of the build, in the order defined: the program links them all.
  set_property(GLOBAL APPEND PROPERTY NUV_LIBRARIES ${name})
endfunction()

# GoogleTest's and GoogleMock's headers take about half the compile time of a test source: every
# suite reuses them precompiled once, by a target of their own with only the flags every suite
# has (the compiler refuses a precompiled header made with a definition its user lacks). Every
# test source includes them itself all the same.
function(nuv_test_headers name)
  if(NOT TARGET nuv_test_pch)
    set(stub ${CMAKE_BINARY_DIR}/nuv_test_pch.cpp)
    file(WRITE ${stub} "")
    add_library(nuv_test_pch OBJECT ${stub})
    target_compile_options(nuv_test_pch PRIVATE ${NUV_WARNINGS})
    target_link_libraries(nuv_test_pch PRIVATE GTest::gmock GTest::gtest)
    target_precompile_headers(nuv_test_pch PRIVATE <gmock/gmock.h> <gtest/gtest.h>)
  endif()
  target_precompile_headers(${name} REUSE_FROM nuv_test_pch)
endfunction()

# nuv_tests(NAME [DEPS ...]): one GoogleTest executable of every .cpp in the calling folder.
# SERIAL FILTER: the tests matching the GoogleTest filter run alone (real windows and real
# clicks, which a machine busy with the rest of the suite makes miss their frames).
function(nuv_tests name)
  cmake_parse_arguments(ARG "" "SERIAL" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${NUV_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  nuv_test_headers(${name})
  set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
  # One variable only: gtest_discover_tests splits list values. scripts/test exports the rest.
  if(ARG_SERIAL)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_FILTER "-${ARG_SERIAL}"
      PROPERTIES ENVIRONMENT "NUV_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_FILTER "${ARG_SERIAL}"
      PROPERTIES ENVIRONMENT "NUV_SOURCE_DIR=${PROJECT_SOURCE_DIR}" RUN_SERIAL TRUE)
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "NUV_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  endif()
endfunction()

# nuv_bench(NAME [DEPS ...]): one Google Benchmark executable of every .cpp in the calling folder.
function(nuv_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${NUV_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
endfunction()

# Adds every immediate subfolder of the calling folder that has a CMakeLists.txt.
function(nuv_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
