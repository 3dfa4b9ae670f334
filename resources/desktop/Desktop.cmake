# SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a desktop application: one application id names its desktop entry, its icon
# and its software metadata; Readme and What's New go to its data folder.
# Installs `program` with its desktop files and tells `library` the id and where the data
# folder lies from the program (the window's icon is prepared from the same SVG by
# kel_add_prepared_pictures).
function(kel_add_desktop_integration program library)
  include(GNUInstallDirs)
  set(dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set(id org.kelvextal.KelVextalPro)
  set(datadir ${CMAKE_INSTALL_DATADIR}/kelvextalpro)
  # Relative, so that an installed tree still finds its files after `--prefix` or a move.
  file(RELATIVE_PATH fromprogram ${CMAKE_INSTALL_FULL_BINDIR}
       ${CMAKE_INSTALL_PREFIX}/${datadir})
  target_compile_definitions(${library} PRIVATE KEL_APP_ID="${id}"
                                                KEL_DATA_FROM_PROGRAM="${fromprogram}")

  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${dir}/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${dir}/${id}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${dir}/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${dir}/../Readme.txt ${dir}/../whatsnew.txt DESTINATION ${datadir})
endfunction()
