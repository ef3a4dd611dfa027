# The manual pages of the programs a desktop system installs: the viewer with its launcher, and
# the workshop. Windows has no use for them.
if(UNIX)
    set(ZOBRILO_MAN_DATADIR "${CMAKE_INSTALL_FULL_DATADIR}")
    foreach(strona zobrilo zobrilo-pracownia)
        configure_file(man/${strona}.1.in "${CMAKE_CURRENT_BINARY_DIR}/${strona}.1" @ONLY)
        install(FILES "${CMAKE_CURRENT_BINARY_DIR}/${strona}.1" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
    endforeach()
    # The launcher is described on the viewer's page.
    install(FILES man/zobrilo-start.1 DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
endif()
