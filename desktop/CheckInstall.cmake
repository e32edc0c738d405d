# Installs the build into a fresh prefix and checks that the program, the launcher entry
# and every icon land in their standard places.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
string(REPLACE "," ";" SIZES "${SIZES}")
set(expected bin/tavo share/applications/tavo.desktop
  share/icons/hicolor/scalable/apps/tavo.svg share/mime/packages/tavo.xml
  share/metainfo/${METAINFO})
foreach(size ${SIZES})
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/tavo.png)
endforeach()
foreach(f ${expected})
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "missing after install: ${f}")
  endif()
endforeach()
if(NOT IS_DIRECTORY ${PREFIX}/bin OR IS_DIRECTORY ${PREFIX}/bin/tavo)
  message(FATAL_ERROR "bin/tavo is not the program")
endif()
message(STATUS "installed: ${expected}")
