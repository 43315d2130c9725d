# Warnings and sanitizers for our own targets only, so third-party headers stay quiet.
add_library(teskra_options INTERFACE)
target_compile_options(teskra_options INTERFACE -Wall -Wextra)
target_include_directories(teskra_options INTERFACE ${PROJECT_SOURCE_DIR})

if(TESKRA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TESKRA_FUZZ needs clang for libFuzzer (CMAKE_CXX_COMPILER=clang++)")
  endif()
  # Every library carries libFuzzer's coverage and both sanitizers; only the
  # fuzz targets link libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow -O1)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
elseif(TESKRA_SANITIZE)
  # GCC's "undefined" leaves out a double cast to an integer it cannot hold
  # (a NaN or a pixel beyond int range); such a cast is undefined all the
  # same, so it is checked and ends the run like the rest.
  set(_teskra_san -fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                  -fno-sanitize-recover=undefined,float-cast-overflow)
  add_compile_options(${_teskra_san})
  add_link_options(${_teskra_san})
  # The sanitizers' records of every check hold millions of pointers; packed,
  # their relocations take kilobytes instead of a third of each executable.
  add_link_options(-Wl,-z,pack-relative-relocs)
endif()

# A sanitizer's report needs functions, files and lines, not types and
# locals: with line tables only, the sanitized build of every library, test
# and benchmark holds 3 GB less and the fuzz build about 200 MB, so both fit
# a small build machine.
if(TESKRA_FUZZ OR TESKRA_SANITIZE)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-gline-tables-only)
  else()
    add_compile_options(-g1)
  endif()
endif()
