# Installs the desktop files of the build BUILD_DIR into the fresh prefix
# PREFIX and checks them as a desktop would read them: the launcher passes
# desktop-file-validate, and after update-mime-database the MIME database
# maps *.tkx to the model type. The tools come with scripts/install-deps.

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "${command} failed (${result}):\n${output}")
  endif()
endfunction()

foreach(tool desktop-file-validate update-mime-database)
  find_program(${tool}_path ${tool})
  if(NOT ${tool}_path)
    message(FATAL_ERROR "${tool} is missing; scripts/install-deps installs it")
  endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} --component desktop)

set(launcher ${PREFIX}/share/applications/teskra.desktop)
run(${desktop-file-validate_path} ${launcher})
file(STRINGS ${launcher} exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=teskra %f")
  message(FATAL_ERROR "the launcher runs \"${exec}\", not \"Exec=teskra %f\"")
endif()
# file(STRINGS) gives the line's ";" escaped.
file(STRINGS ${launcher} types REGEX "^MimeType=")
if(NOT types MATCHES "^MimeType=application/x-teskra-model\\\\?;?$")
  message(FATAL_ERROR "the launcher opens \"${types}\"")
endif()

if(NOT EXISTS ${PREFIX}/share/icons/hicolor/scalable/apps/teskra.svg)
  message(FATAL_ERROR "the icon is not installed")
endif()

run(${update-mime-database_path} ${PREFIX}/share/mime)
file(STRINGS ${PREFIX}/share/mime/globs2 globs REGEX ":\\*\\.tkx$")
if(NOT globs MATCHES "^[0-9]+:application/x-teskra-model:\\*\\.tkx$")
  message(FATAL_ERROR "globs2 maps *.tkx as \"${globs}\"")
endif()
file(STRINGS ${PREFIX}/share/mime/types model_type REGEX "^application/x-teskra-model$")
if(NOT model_type)
  message(FATAL_ERROR "the MIME database does not list application/x-teskra-model")
endif()
message(STATUS "desktop files installed and read as the desktop reads them")
