# SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `make package` (cpack -G DEB in the build folder) makes
# kelvextalpro_<version>_<arch>.deb of everything the install rules install, with its
# dependencies computed from the binaries (dpkg-shlibdeps), and the documents Debian expects
# of every package: the copyright, the changelog and the manual page.
include(GNUInstallDirs)
set(kel_package_dir ${CMAKE_CURRENT_LIST_DIR})
set(KEL_PACKAGE_MAINTAINER "The KelVextal Pro developers <maintainers@kelvextal.example>")
set(KEL_RELEASE_DATE "Mon, 21 Dec 2026 00:00:00 +0000")  # of this version's changelog entry

# Compressed as Debian wants them: gzip -9, without a name or time inside, so that two
# builds of one source give the same package.
function(kel_install_gzipped source name destination)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/package/${name}.gz)
  configure_file(${source} ${CMAKE_CURRENT_BINARY_DIR}/package/${name} @ONLY)
  add_custom_command(OUTPUT ${out}
    COMMAND gzip -9nf -k ${CMAKE_CURRENT_BINARY_DIR}/package/${name}
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/package/${name} VERBATIM)
  add_custom_target(kel_gzip_${name} ALL DEPENDS ${out})
  install(FILES ${out} DESTINATION ${destination})
endfunction()

kel_install_gzipped(${kel_package_dir}/kelvextalpro.1 kelvextalpro.1 ${CMAKE_INSTALL_MANDIR}/man1)
kel_install_gzipped(${kel_package_dir}/changelog.in changelog
                    ${CMAKE_INSTALL_DATADIR}/doc/kelvextalpro)
install(FILES ${kel_package_dir}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kelvextalpro)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvextalpro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The KelVextal Pro developers")
set(CPACK_PACKAGE_CONTACT "${KEL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programmer's calculator with a paper trail")
set(CPACK_PACKAGE_DESCRIPTION "KelVextal Pro works on signed 64-bit integers shown in hexadecimal,
decimal, octal or binary, at word sizes of 8, 16, 32 and 64 bits, with the
bitwise operators, shifts and rotations, brackets with or without precedence,
digit grouping, a memory, the last ten results, and a paper trail of every step
that can be annotated, copied, saved, printed and fed back into the calculator.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://kelvextal.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The toolkit's window system plugins are loaded, not linked: dpkg-shlibdeps cannot see them.
# So are its SVG plugins (libqt6svg6), which draw the dialogs' pictures, and the key pictures
# at a scale the build did not prepare.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")
# The terminal twin loads the line editing library only for its prompt.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n, libedit2")
include(CPack)
