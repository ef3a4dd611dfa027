# What a desktop needs of an installed Zobrilo: the bundled picture base, the launcher that gives
# each user a picture folder of their own, the menu entry, the icon in the theme and the
# software centre's description, each in its standard place under the prefix.

# The menu entry and the software centre's description are tied by this one name.
set(ZOBRILO_APP_ID "pl.zobrilo.Zobrilo")
set(ZOBRILO_DATADIR "${CMAKE_INSTALL_DATADIR}/zobrilo")

# Only the pairs and their licence: a copy of the last recording left by a run in the source
# tree is no part of the base.
install(DIRECTORY "${PROJECT_SOURCE_DIR}/Zasoby" DESTINATION "${ZOBRILO_DATADIR}"
    FILES_MATCHING PATTERN "*.jpg" PATTERN "*.wav" PATTERN "LICENSE"
    PATTERN "kopia_ansii.wav" EXCLUDE)

# The launcher finds the program and the base from where it lies itself, so that the tree may
# be installed under any prefix, also one given only at install time.
file(RELATIVE_PATH ZOBRILO_BASE_FROM_BINDIR
    "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/zobrilo/Zasoby")
configure_file(zobrilo-start.in "${CMAKE_CURRENT_BINARY_DIR}/zobrilo-start" @ONLY)
install(PROGRAMS "${CMAKE_CURRENT_BINARY_DIR}/zobrilo-start" DESTINATION "${CMAKE_INSTALL_BINDIR}")

# The menu entries run the launcher by its full path: a desktop's launcher does not search a bin
# folder that is not on its PATH, as ~/.local/bin is not before the next login. The path is known
# only at install time (cmake --install --prefix), so the entries are written then. Their window
# class is what Qt names the program's windows after on X11: the executable's name.
function(zobrilo_wpis_menu szablon nazwa klasa)
    install(CODE "
        set(ZOBRILO_WPIS_SZABLON \"${CMAKE_CURRENT_SOURCE_DIR}/${szablon}\")
        set(ZOBRILO_WPIS \"${CMAKE_CURRENT_BINARY_DIR}/${nazwa}.desktop\")
        set(ZOBRILO_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
        set(ZOBRILO_WM_CLASS \"${klasa}\")
    ")
    install(SCRIPT wpis_menu.cmake)
    install(FILES "${CMAKE_CURRENT_BINARY_DIR}/${nazwa}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
endfunction()
zobrilo_wpis_menu(zobrilo.desktop.in "${ZOBRILO_APP_ID}" zobrilo)
# The adult's workshop has a menu entry of its own, opening the same per-user folder.
zobrilo_wpis_menu(zobrilo-pracownia.desktop.in pl.zobrilo.Pracownia zobrilo-pracownia)
# The "show me" game: the viewer's own program with --pokaz-mi, on the same per-user folder.
zobrilo_wpis_menu(zobrilo-pokaz-mi.desktop.in pl.zobrilo.PokazMi zobrilo)
configure_file(zobrilo.metainfo.xml.in "${CMAKE_CURRENT_BINARY_DIR}/${ZOBRILO_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/${ZOBRILO_APP_ID}.metainfo.xml"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

foreach(rozmiar 256 128 64 48 32 16)
    install(FILES "icons/zobrilo-${rozmiar}.png"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${rozmiar}x${rozmiar}/apps"
        RENAME zobrilo.png)
endforeach()
