# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of the game: `cpack` in the build folder makes kavernik_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kavernik)
set(CPACK_PACKAGE_VENDOR "Kavernik maintainers")
set(CPACK_PACKAGE_CONTACT "Kavernik maintainers <kavernik@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "treasure hunt in a cave for up to six groups at one computer")
set(CPACK_PACKAGE_DESCRIPTION "Away from the computer the groups hunt for thirty code words;
at it they log in, trade the words for light and spend the light walking
room by room through a cave, collecting treasure. The game keeps its files
in the folder it is started in.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The Qt libraries come from dpkg-shlibdeps; the window needs the X11 platform plugin, and the forms
# fall back to DejaVu Sans where Verdana is missing. Recommended only: Qt's Wayland plugin, which a
# Wayland desktop without XWayland needs (without it the game says so in one line), and Qt's
# translations, from which Qt's own dialogs take their Slovak (without them they speak English).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")

# What Debian asks of every package: the licence in its machine-readable form and the changelog.
# The game packages itself, so the package is native: its Debian changelog is plain changelog.gz.
set(debianDocDir ${CMAKE_INSTALL_DATADIR}/doc/kavernik)
set(debianChangelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${debianChangelog}
    COMMAND ${GZIP} -9nc ${CMAKE_CURRENT_LIST_DIR}/debian/changelog > ${debianChangelog}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog
    VERBATIM)
add_custom_target(kavernik_debian_changelog ALL DEPENDS ${debianChangelog})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${debianChangelog} DESTINATION ${debianDocDir})

include(CPack)
