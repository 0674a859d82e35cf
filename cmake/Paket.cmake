# The Debian package: `cpack -G DEB` in the build folder makes
# pernola_<version>_<arch>.deb of everything `cmake --install` installs,
# below /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pernola)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Pernola-Entwickler")
set(CPACK_PACKAGE_CONTACT "Pernola-Entwickler <info@pernola.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "peg solitaire on four pre-rendered boards")
# Lines for the package's long description, as Debian shows them (up to 80
# columns each).
set(CPACK_PACKAGE_DESCRIPTION [[
Pernola is peg solitaire for one player, with German texts: a peg jumps
over its neighbour into the empty hole behind it, and the peg jumped over
is taken off, until no jump is left.
.
It offers four boards with 33, 37, 45 and 49 holes, each a pre-rendered
3D scene; a free game from a hole of the player's choice or a random one,
and forty preset tasks; undo and redo, hints, a clock, a high-score list,
sound effects and looping music.]])
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Only the game: the tests and benchmarks install nothing anyway.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PERNOLA_WEBADRESSE}")
# The libraries the binary links, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the binary cannot show: the music needs a General MIDI SoundFont,
# which the game's FluidSynth synthesiser loads at run time; Qt's own texts
# (context menus, standard buttons) come in German from Qt's translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "timgm6mb-soundfont | fluid-soundfont-gm")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# What only the package has: the program in /usr/games, the manual page
# gzipped, a Debian changelog and the machine-readable copyright file. CPack
# runs this on its staging root after installing into it.
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in debian/changelog @ONLY)
set(CPACK_PERNOLA_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog)
set(CPACK_PERNOLA_COPYRIGHT ${CMAKE_CURRENT_LIST_DIR}/debian/copyright)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/Paketinhalt.cmake)
include(CPack)
