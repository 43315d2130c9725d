# teskra_library(<folder> [DEPS <targets>...] [EXCLUDE <files>...])
#   A static library teskra_<folder> from every source below <folder>/, except
#   the EXCLUDE files (relative to the folder: an executable's main).
function(teskra_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  # A library whose sources are still to come links as an interface, so its
  # dependants build already.
  if(NOT sources MATCHES "\\.cpp")
    add_library(teskra_${name} INTERFACE)
    target_link_libraries(teskra_${name} INTERFACE teskra_options ${ARG_DEPS})
    return()
  endif()
  add_library(teskra_${name} STATIC ${sources})
  target_link_libraries(teskra_${name} PUBLIC teskra_options ${ARG_DEPS})
endfunction()

# teskra_test(<folder> [QT_MAIN | GL_MAIN] [SHARDS <n>] [ALONE <test>...] [DEPS <targets>...]
#             [ENV <VAR=value>...])
#   One test executable test_<folder> from every source below tests/<folder>/,
#   except tests/<folder>/helpers/: small programs of their own that tests start
#   as child processes, each added by the folder's CMakeLists.txt.
#   QT_MAIN: the shared Qt test main (tests/qt_support) on the offscreen platform.
#   Either Qt main runs through tests/qt_support/rerun_after_leak_checker_fault.
#   GL_MAIN: the same for executables that make OpenGL contexts; each of their
#   CTest entries runs on an X server of its own (tests/qt_support/own_x_server)
#   through the xcb platform.
#   SHARDS: the executable's cases split over <n> CTest entries, so that each
#   stays well inside the per-test timeout on a slow or busy machine.
#   ALONE: each named test (Suite.Name) in a CTest entry of its own, the
#   shards running the others: a test that takes a minute on its own would
#   fill whichever shard it fell into.
function(teskra_test name)
  cmake_parse_arguments(ARG "QT_MAIN;GL_MAIN" "SHARDS" "ALONE;DEPS;ENV" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/helpers/")
  if(NOT sources MATCHES "\\.cpp")
    return()
  endif()
  add_executable(test_${name} ${sources})
  set(launcher)
  # A Qt program ends with Qt's and Mesa's threads still about, which now and
  # then trips LeakSanitizer's own tracer: such an entry runs once more.
  set(rerun ${PROJECT_SOURCE_DIR}/tests/qt_support/rerun_after_leak_checker_fault)
  if(ARG_GL_MAIN)
    set(main teskra_gl_test_main)
    set(launcher ${rerun} ${PROJECT_SOURCE_DIR}/tests/qt_support/own_x_server)
    list(PREPEND ARG_ENV QT_QPA_PLATFORM=xcb
         "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/qt_support/lsan_suppressions.txt")
  elseif(ARG_QT_MAIN)
    set(main teskra_qt_test_main)
    set(launcher ${rerun})
    list(PREPEND ARG_ENV QT_QPA_PLATFORM=offscreen)
  else()
    set(main GTest::gtest_main)
  endif()
  target_link_libraries(test_${name} PRIVATE teskra_${name} ${ARG_DEPS} GTest::gtest GTest::gmock ${main})
  target_compile_definitions(test_${name} PRIVATE
    TESKRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}" TESKRA_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # One CTest entry per executable (or per shard): a process per test case
  # would spend most of the run starting sanitized processes.
  set(command ${launcher} $<TARGET_FILE:test_${name}> --gtest_brief=1)
  set(others)
  foreach(test IN LISTS ARG_ALONE)
    string(REGEX REPLACE "[^A-Za-z0-9]" "_" entry "${name}_${test}")
    add_test(NAME ${entry} COMMAND ${command} --gtest_filter=${test}
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    # A test renamed away leaves the entry running nothing: that fails.
    set_tests_properties(${entry} PROPERTIES ENVIRONMENT "${ARG_ENV}"
                         FAIL_REGULAR_EXPRESSION "\\[  PASSED  \\] 0 tests")
    string(APPEND others ":${test}")
  endforeach()
  if(others)
    string(SUBSTRING "${others}" 1 -1 others)
    list(APPEND command --gtest_filter=-${others})
  endif()
  if(ARG_SHARDS)
    math(EXPR last_shard "${ARG_SHARDS} - 1")
    foreach(shard RANGE ${last_shard})
      add_test(NAME ${name}_${shard} COMMAND ${command} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
      set(shard_env ${ARG_ENV} GTEST_TOTAL_SHARDS=${ARG_SHARDS} GTEST_SHARD_INDEX=${shard})
      set_tests_properties(${name}_${shard} PROPERTIES ENVIRONMENT "${shard_env}")
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${command} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    if(ARG_ENV)
      set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARG_ENV}")
    endif()
  endif()
endfunction()

# teskra_bench(<folder> [DEPS <targets>...])
#   One benchmark executable bench_<folder> from every source below bench/<folder>/.
function(teskra_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(bench_${name} ${sources})
  target_link_libraries(bench_${name} PRIVATE teskra_${name} ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
