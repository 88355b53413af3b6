# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the desktop entry with Path= set to the data folder under the install prefix.
if(IS_ABSOLUTE "${quelmar_datadir}")
  set(datadir "${quelmar_datadir}")
else()
  set(datadir "${CMAKE_INSTALL_PREFIX}/${quelmar_datadir}")
endif()
file(READ "${quelmar_desktop_source}" entry)
string(REGEX REPLACE "\nPath=[^\n]*" "\nPath=${datadir}/quelmar" entry "${entry}")
string(REGEX REPLACE "\n#[^\n]*" "" entry "${entry}") # notes for this repository only
file(WRITE "${quelmar_desktop_work}/quelmar.desktop" "${entry}")
file(INSTALL DESTINATION "${datadir}/applications" TYPE FILE FILES "${quelmar_desktop_work}/quelmar.desktop")
