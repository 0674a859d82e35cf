# Run by CPack on the staging root of the Debian package, after `cmake
# --install` has filled it and before the package is made: turns the
# installation below /usr into what Debian expects of a game.
# - The program goes to /usr/games (section games). Its data folder stays
#   /usr/share/pernola, which it finds as ../share/pernola from there too.
# - The manual pages (English, and German under de/) are gzipped.
# - /usr/share/doc/pernola gets the changelog, gzipped, and the
#   machine-readable copyright file, which names the licence; the licence's
#   full text is in /usr/share/common-licenses on every Debian system.
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
if(NOT EXISTS "${usr}/bin/pernola")
  message(FATAL_ERROR "no ${usr}/bin/pernola to put into the package")
endif()
file(MAKE_DIRECTORY "${usr}/games")
file(RENAME "${usr}/bin/pernola" "${usr}/games/pernola")
file(GLOB uebrig "${usr}/bin/*")
if(NOT uebrig)
  file(REMOVE_RECURSE "${usr}/bin")
endif()

set(doc "${usr}/share/doc/pernola")
file(REMOVE "${doc}/LICENSE")
file(COPY_FILE "${CPACK_PERNOLA_COPYRIGHT}" "${doc}/copyright")
file(COPY_FILE "${CPACK_PERNOLA_CHANGELOG}" "${doc}/changelog")

# Best compression, no name or time stamp in the header, so the package is
# the same at every build.
foreach(datei "${doc}/changelog" "${usr}/share/man/man6/pernola.6" "${usr}/share/man/de/man6/pernola.6")
  execute_process(COMMAND gzip -9n "${datei}" RESULT_VARIABLE fehler)
  if(fehler)
    message(FATAL_ERROR "gzip ${datei}: ${fehler}")
  endif()
endforeach()
