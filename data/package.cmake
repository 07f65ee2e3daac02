# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB`, which the package workflow preset runs, packs what
# `cmake --install` installs and then adds what Debian asks of every package (debian/).
set(CPACK_PACKAGE_NAME tilvane)
set(CPACK_PACKAGE_VENDOR "The Tilvane team")
set(CPACK_PACKAGE_CONTACT "The Tilvane team <maintainers@tilvane.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sliding tile puzzle")
set(CPACK_PACKAGE_DESCRIPTION
  "Tilvane deals a board of numbered tiles with one empty cell, from 3 x 3 up to
10 x 10 or any mix of 3 to 10 columns and rows, and every deal can be solved.
The player slides the tiles back into order with the mouse or the direction
buttons while the window counts the moves. The computer can finish the board,
one animated move at a time, and games can be saved and opened again.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its windowing plugins, its own catalogues (the dialogs' words) and the games database's
# SQLite driver at run time, so dpkg-shlibdeps cannot see that they are needed.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, libqt6sql6-sqlite")

tilvane_release_date(TILVANE_RELEASE_MAIL_DATE "%a, %d %b %Y %H:%M:%S +0000")
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in debian/changelog @ONLY)
set(CPACK_TILVANE_DEBIAN_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog)
set(CPACK_TILVANE_DEBIAN_COPYRIGHT ${CMAKE_CURRENT_LIST_DIR}/debian/copyright)
set(CPACK_TILVANE_BINDIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_TILVANE_DOCDIR ${CMAKE_INSTALL_DOCDIR})
set(CPACK_TILVANE_MANDIR ${CMAKE_INSTALL_MANDIR})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian/finish_package.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_IGNORE_FILES "/build/" "/\\\\.git")
include(CPack)
