# Installs the build BUILD_DIR's program and data folder into the fresh
# prefix PREFIX and checks that the data folder holds the examples, the main
# help page and the page of every topic the program's topic table (TOPICS,
# its source) names, where the installed program looks for them.

execute_process(COMMAND ${CMAKE_COMMAND} -E rm -rf ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} --component Unspecified
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()

set(data ${PREFIX}/share/teskra)
file(STRINGS ${TOPICS} topic_lines REGEX "\"[A-Za-z_]+\\.htm\"")
set(pages ${data}/WebHelp/Teskra.htm ${data}/Examples/tunnel_square_three_joints.tkx)
foreach(line IN LISTS topic_lines)
  string(REGEX MATCH "\"([A-Za-z_]+\\.htm)\"" page "${line}")
  if(NOT CMAKE_MATCH_1 STREQUAL "Teskra.htm")
    list(APPEND pages ${data}/WebHelp/Teskra/${CMAKE_MATCH_1})
  endif()
endforeach()
list(LENGTH pages count)
if(count LESS 30)
  message(FATAL_ERROR "only ${count} pages found in ${TOPICS}")
endif()
foreach(page IN LISTS pages)
  if(NOT EXISTS ${page})
    message(FATAL_ERROR "${page} is not installed")
  endif()
endforeach()
message(STATUS "${count} data files installed where the program looks for them")
