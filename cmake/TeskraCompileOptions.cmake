# Warnings and sanitizers for our own targets only, so third-party headers stay quiet.
add_library(teskra_options INTERFACE)
target_compile_options(teskra_options INTERFACE -Wall -Wextra)
target_include_directories(teskra_options INTERFACE ${PROJECT_SOURCE_DIR})

if(TESKRA_SANITIZE)
  set(_teskra_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${_teskra_san})
  add_link_options(${_teskra_san})
endif()
