# SPDX-License-Identifier: GPL-3.0-or-later
# Sets <variable> to the day of TILVANE_RELEASE_EPOCH in string(TIMESTAMP)'s <format>, in UTC.
# string(TIMESTAMP) reads the time from SOURCE_DATE_EPOCH; one the build was given is put back.
function(tilvane_release_date variable format)
  set(given $ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${TILVANE_RELEASE_EPOCH})
  string(TIMESTAMP date "${format}" UTC)
  if(given STREQUAL "")
    unset(ENV{SOURCE_DATE_EPOCH})
  else()
    set(ENV{SOURCE_DATE_EPOCH} ${given})
  endif()
  set(${variable} "${date}" PARENT_SCOPE)
endfunction()
