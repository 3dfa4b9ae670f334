# SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the modules' record: one line "<file> <size> <sha256>" for each module in the folder
# KEL_RECORD_DIR, into KEL_RECORD_DIR/modules.digests (the name KelKitModules reads). The
# build runs it (cmake -P) after linking the modules; the install runs it again on the files
# as installed, which the package strips, so each tree's record describes its own files.
#   KEL_RECORD_DIR      the modules' folder
#   KEL_RECORD_MODULES  their file names, separated by commas
if(NOT KEL_RECORD_DIR OR NOT KEL_RECORD_MODULES)
  message(FATAL_ERROR "KelModuleRecord.cmake needs KEL_RECORD_DIR and KEL_RECORD_MODULES")
endif()
string(REPLACE "," ";" kel_record_files "${KEL_RECORD_MODULES}")
set(kel_record_text "")
foreach(kel_record_file IN LISTS kel_record_files)
  set(kel_record_path "${KEL_RECORD_DIR}/${kel_record_file}")
  if(NOT EXISTS "${kel_record_path}")
    message(FATAL_ERROR "No module ${kel_record_path} to record")
  endif()
  file(SIZE "${kel_record_path}" kel_record_size)
  file(SHA256 "${kel_record_path}" kel_record_digest)
  string(APPEND kel_record_text "${kel_record_file} ${kel_record_size} ${kel_record_digest}\n")
endforeach()
set(kel_record "${KEL_RECORD_DIR}/modules.digests")
file(WRITE "${kel_record}.new" "${kel_record_text}")
file(CHMOD "${kel_record}.new" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(RENAME "${kel_record}.new" "${kel_record}")
# Installed files are listed in the install's manifest (nothing to list in a build).
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${kel_record}")
