# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the installed file type PACKAGE into a scratch database in DATABASE, as the desktop
# compiles it: a mistake in it is an error there, and the database then gives the type of a name.
file(REMOVE_RECURSE ${DATABASE})
file(COPY ${PACKAGE} DESTINATION ${DATABASE}/packages)
# Named as a data folder of the desktop's, as an installed database is; else the tool says so.
get_filename_component(data ${DATABASE} DIRECTORY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${data} XDG_DATA_DIRS=${data}
                        update-mime-database ${DATABASE}
                RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT status EQUAL 0 OR NOT said STREQUAL "")
  message(FATAL_ERROR "update-mime-database refused the file type (${status}): ${said}")
endif()
file(STRINGS ${DATABASE}/globs2 globs REGEX "application/x-tilvane-game:\\*\\.puz$")
if(globs STREQUAL "")
  message(FATAL_ERROR "the database gives no type for *.puz")
endif()
