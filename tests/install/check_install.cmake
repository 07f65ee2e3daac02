# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build in BUILD_DIR under PREFIX, staged in STAGE as DESTDIR, and checks that exactly
# the game's files arrive there (BINDIR, LIBDIR, DATADIR and MANDIR as the build set them), that they
# name one another rightly, and that the program needs nothing from the build folder.
set(id org.tilvane.Tilvane)
set(expected
  ${BINDIR}/tilvane
  ${LIBDIR}/tilvane/tilvane-games.so
  ${LIBDIR}/tilvane/tilvane-sounds.so
  ${DATADIR}/applications/${id}.desktop
  ${DATADIR}/metainfo/${id}.metainfo.xml
  ${DATADIR}/mime/packages/${id}.xml
  ${DATADIR}/icons/hicolor/scalable/apps/${id}.svg
  ${MANDIR}/man6/tilvane.6
)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected ${DATADIR}/icons/hicolor/${size}x${size}/apps/${id}.png)
endforeach()

function(fail)
  string(JOIN "" text ${ARGN})
  message(FATAL_ERROR "${text}")
endfunction()

file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE}
                        ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  fail("cmake --install failed: ${status}")
endif()

set(root ${STAGE}${PREFIX})
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${root} ${STAGE}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  set(missing ${expected})
  list(REMOVE_ITEM missing ${installed})
  set(extra ${installed})
  list(REMOVE_ITEM extra ${expected})
  fail("installed files differ\n  missing: ${missing}\n  not expected: ${extra}")
endif()

# The desktop finds the icon and the program by the names the entry gives, and the software centre
# finds the entry by the metainfo's launchable.
file(READ ${root}/${DATADIR}/applications/${id}.desktop entry)
foreach(line "Exec=tilvane %f" "Icon=${id}" "StartupWMClass=Tilvane" "MimeType=application/x-tilvane-game;")
  if(NOT entry MATCHES "(^|\n)${line}\n")
    fail("desktop entry lacks the line ${line}")
  endif()
endforeach()
file(READ ${root}/${DATADIR}/metainfo/${id}.metainfo.xml metainfo)
foreach(element "<id>${id}</id>" "<launchable type=\"desktop-id\">${id}.desktop</launchable>"
                "<binary>tilvane</binary>" "<mediatype>application/x-tilvane-game</mediatype>"
                "<release version=\"${VERSION}\"")
  string(FIND "${metainfo}" "${element}" at)
  if(at EQUAL -1)
    fail("metainfo lacks ${element}")
  endif()
endforeach()
file(STRINGS ${root}/${MANDIR}/man6/tilvane.6 title REGEX "^\\.TH ")
if(NOT title MATCHES "\"Tilvane ${VERSION}\"")
  fail("manual page's title line does not give version ${VERSION}: ${title}")
endif()

# Everything the program shows is built into it, and it links only the system's libraries: an
# installed copy must not look into any folder for its own libraries, the build folder least of all.
# The modules, which the program loads by their full paths, no more than the program.
foreach(binary ${BINDIR}/tilvane ${LIBDIR}/tilvane/tilvane-games.so ${LIBDIR}/tilvane/tilvane-sounds.so)
  execute_process(COMMAND readelf --dynamic ${root}/${binary} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    fail("readelf cannot read the installed ${binary}")
  endif()
  if(dynamic MATCHES "\\((RPATH|RUNPATH)\\)[^\n]*")
    fail("the installed ${binary} carries a library search path: ${CMAKE_MATCH_0}")
  endif()
endforeach()
# The program itself never links Qt's SQL or Qt Multimedia: only the modules do, loaded once records
# or sounds are wanted.
execute_process(COMMAND readelf --dynamic ${root}/${BINDIR}/tilvane OUTPUT_VARIABLE dynamic)
if(dynamic MATCHES "libQt6Sql")
  fail("the installed program links Qt's SQL library, which only its games module should")
endif()
if(dynamic MATCHES "libQt6Multimedia")
  fail("the installed program links Qt Multimedia, which only its sounds' module should")
endif()
