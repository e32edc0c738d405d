# Installs the build into a fresh prefix, builds the shared-mime-info database there from the
# installed package, and checks that it maps *.sdk to Tavo's puzzle file type.
cmake_minimum_required(VERSION 3.16)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
# It notes on stderr that the scratch prefix is not among XDG_DATA_DIRS; only failing counts.
execute_process(COMMAND ${UPDATE} ${PREFIX}/share/mime RESULT_VARIABLE result
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "update-mime-database failed (${result}): ${errors}")
endif()
file(STRINGS ${PREFIX}/share/mime/globs2 globs)
if(NOT "50:application/x-tavo-sudoku:*.sdk" IN_LIST globs)
  message(FATAL_ERROR "*.sdk is not application/x-tavo-sudoku: ${globs}")
endif()
file(STRINGS ${PREFIX}/share/applications/tavo.desktop entry)
if(NOT "MimeType=application/x-tavo-sudoku;" IN_LIST entry OR NOT "Exec=tavo %f" IN_LIST entry)
  message(FATAL_ERROR "the launcher entry does not take puzzle files: ${entry}")
endif()
message(STATUS "*.sdk maps to application/x-tavo-sudoku")
