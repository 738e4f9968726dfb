# The installed layout: the programs in bin/, the modules (DRAVLEN's two builds, DRAVHOOK, DRAVINST, the
# platform's services) and the help library in lib/dravlen/, the installation script in share/dravlen/, the
# manual pages in share/man/man1/, the menu entry in share/applications/ with the class icon in
# share/icons/. The programs find the modules
# beside their own bin/ folder ($ORIGIN), so the tree works under any prefix and nothing of the build folder
# is kept in it.
set(DRAVLEN_INSTALL_MODULE_DIR lib/dravlen)

install(TARGETS dravlen_program dravlen-desktop RUNTIME DESTINATION bin)
set_target_properties(dravlen_program dravlen-desktop PROPERTIES
  INSTALL_RPATH "$ORIGIN/../${DRAVLEN_INSTALL_MODULE_DIR}")

set(dravlen_modules dravlen dravlen2x dravhook dravinst)
get_directory_property(platform_services DIRECTORY ${PROJECT_SOURCE_DIR}/platform DEFINITION PLATFORM_SERVICES)
foreach(service ${platform_services})
  if(TARGET platform_${service})
    list(APPEND dravlen_modules platform_${service})
  endif()
endforeach()
install(TARGETS ${dravlen_modules} LIBRARY DESTINATION ${DRAVLEN_INSTALL_MODULE_DIR})
set_target_properties(${dravlen_modules} PROPERTIES INSTALL_RPATH "$ORIGIN")

install(FILES ${DRAVLEN_MODULE_DIR}/dravlen.hlp DESTINATION ${DRAVLEN_INSTALL_MODULE_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/src/install/install.rexx DESTINATION share/dravlen)
# Manual pages are installed compressed, as Debian's policy asks (gzip -n: no name or time inside).
set(manual_pages)
foreach(page dravlen.1 dravlen-desktop.1)
  set(compressed ${CMAKE_BINARY_DIR}/man/${page}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/docs/${page} > ${compressed}
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/${page} VERBATIM)
  list(APPEND manual_pages ${compressed})
endforeach()
add_custom_target(manual_pages ALL DEPENDS ${manual_pages})
install(FILES ${manual_pages} DESTINATION share/man/man1)
install(FILES ${PROJECT_SOURCE_DIR}/apps/dravlen/dravlen.desktop DESTINATION share/applications)
foreach(size 16 32)
  install(FILES ${PROJECT_SOURCE_DIR}/src/resources/images/dravlen${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME dravlen.png)
endforeach()
