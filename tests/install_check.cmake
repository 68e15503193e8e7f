# Installs the build into a fresh folder and checks that both programs, the
# desktop entry and the icon are there.
#   cmake -DBUILD_DIR=… -DPREFIX=… -P install_check.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(file bin/potomnik bin/potomnik-cli share/applications/potomnik.desktop
             share/icons/hicolor/256x256/apps/potomnik.png)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(READ ${PREFIX}/share/applications/potomnik.desktop entry)
if(NOT entry MATCHES "\nExec=potomnik %f\n" OR NOT entry MATCHES "\nIcon=potomnik\n")
  message(FATAL_ERROR "the desktop entry does not start potomnik with its icon")
endif()
file(REMOVE_RECURSE ${PREFIX})
