# Installing the game and building a Debian package of it.
# The game finds its assets relative to its own binary:
#   <prefix>/bin/houdini-trivia  ->  <prefix>/share/houdini-trivia/assets
include(GNUInstallDirs)

install(PROGRAMS $<TARGET_FILE:trivia> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME houdini-trivia)
install(PROGRAMS $<TARGET_FILE:trivia-sim> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME houdini-trivia-sim)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/images ${PROJECT_SOURCE_DIR}/assets/sounds
                  ${PROJECT_SOURCE_DIR}/assets/fonts ${PROJECT_SOURCE_DIR}/assets/icon
        DESTINATION ${CMAKE_INSTALL_DATADIR}/houdini-trivia/assets
        PATTERN "*.svg" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/houdini-trivia.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 48 128 192 256 512)
  set(icon ${PROJECT_SOURCE_DIR}/assets/icon/houdini-trivia-${size}.png)
  if(size EQUAL 256)
    set(icon ${PROJECT_SOURCE_DIR}/assets/icon/houdini-trivia.png)
  endif()
  if(EXISTS ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME houdini-trivia.png)
  endif()
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME houdini-trivia)
set(CPACK_PACKAGE_VENDOR "Houdini Trivia studio")
set(CPACK_PACKAGE_CONTACT "Houdini Trivia studio <games@houdinitrivia.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Trivia game: fifty questions about Harry Houdini")
set(CPACK_PACKAGE_INSTALL_DIRECTORY houdini-trivia)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-2.0-0 (>= 2.0.18), libsdl2-image-2.0-0, libsdl2-ttf-2.0-0 (>= 2.20), libsdl2-mixer-2.0-0, libstdc++6 (>= 12), libc6")
include(CPack)
