# `make package`: the Debian package of the installed layout (Install.cmake), under /usr. Its dependencies
# come from dpkg-shlibdeps, which finds our own libraries among the build's modules, plus the fonts that the
# platform's faces map to.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dravlen)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Dravlen maintainers <dravlen@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "auto-hiding task-switching bar for X11 and Wayland desktops")
set(CPACK_PACKAGE_DESCRIPTION "Dravlen keeps a strip of buttons along one edge of the screen, one per\n\
program of the window manager, shown when the pointer touches the edge. Hot keys cycle through the\n\
programs; programs can be ignored. Includes dravlen-desktop, a simulated desktop with a guided tour.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${DRAVLEN_MODULE_DIR})
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_STRIP_FILES ON)
include(CPack)
