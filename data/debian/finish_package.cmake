# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack once it has staged the install for the Debian package, to add what Debian asks of a
# package beyond the install, as debhelper would: the program stripped, the manual pages
# compressed, and the copyright file and the changelog in the documentation folder.
set(root ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc ${root}/${CPACK_TILVANE_DOCDIR})
set(readable OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

function(gzip_for_debian file)
  # -n leaves the name and time out, so that every build packs the same bytes.
  execute_process(COMMAND gzip -9nf ${file} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${file}")
  endif()
endfunction()

# As dh_strip does: the debugging symbols go, and so do the compiler's notes.
execute_process(COMMAND strip --remove-section=.comment --remove-section=.note
                        ${root}/${CPACK_TILVANE_BINDIR}/tilvane
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "strip failed on the program")
endif()

file(GLOB_RECURSE pages ${root}/${CPACK_TILVANE_MANDIR}/*)
foreach(page IN LISTS pages)
  gzip_for_debian(${page})
endforeach()

file(COPY ${CPACK_TILVANE_DEBIAN_COPYRIGHT} DESTINATION ${doc} FILE_PERMISSIONS ${readable})
# A package whose version has no Debian revision is native, and its changelog is changelog.gz.
file(COPY ${CPACK_TILVANE_DEBIAN_CHANGELOG} DESTINATION ${doc} FILE_PERMISSIONS ${readable})
gzip_for_debian(${doc}/changelog)
