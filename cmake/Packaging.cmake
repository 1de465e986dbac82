# The Debian package of the game: `cpack` in the build folder makes kavernik_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kavernik)
set(CPACK_PACKAGE_VENDOR "Kavernik maintainers")
set(CPACK_PACKAGE_CONTACT "Kavernik maintainers <maintainers@users.noreply.c-seed-caa29f21.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "treasure hunt in a cave for up to six groups at one computer")
set(CPACK_PACKAGE_DESCRIPTION "Away from the computer the groups hunt for thirty code words;
at it they log in, trade the words for light and spend the light walking
room by room through a cave, collecting treasure. The game keeps its files
in the folder it is started in.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries come from dpkg-shlibdeps; the window needs the platform plugins, and the forms
# fall back to DejaVu Sans where Verdana is missing.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")

include(CPack)
