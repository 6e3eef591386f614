# SPDX-License-Identifier: GPL-3.0-or-later
# Desktop integration under one reverse-DNS id: the launcher entry, the
# AppStream metadata and the icons, installed beside the executable; the
# manual page, the licence and the changelog. The Debian package is built from
# debian/ (scripts/package.sh).

set(TAVREL_APP_ID org.example.Tavrel)

install(FILES data/${TAVREL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${TAVREL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES resources/icons/${TAVREL_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# Rasters for menus and docks that do not read SVG.
foreach(size 16 32 48 64 128)
  install(FILES resources/icons/tavrel-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${TAVREL_APP_ID}.png)
endforeach()

# --- Manual page, licence and changelog ----------------------------------
# Installed by `cmake --install` too, so every install carries its licence
# and its manual. gzip -n leaves out the name and time, so that two builds
# give the same bytes.
find_program(GZIP gzip REQUIRED)
set(TAVREL_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(TAVREL_GZIPPED "")
# The manual page takes its version from project().
configure_file(${PROJECT_SOURCE_DIR}/packaging/tavrel.1.in ${TAVREL_PACKAGING_OUT}/source/tavrel.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog ${TAVREL_PACKAGING_OUT}/source/changelog COPYONLY)
foreach(doc tavrel.1 changelog)
  add_custom_command(OUTPUT ${TAVREL_PACKAGING_OUT}/${doc}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${TAVREL_PACKAGING_OUT}/source/${doc} ${TAVREL_PACKAGING_OUT}/${doc}
    COMMAND ${GZIP} -9nf ${TAVREL_PACKAGING_OUT}/${doc}
    DEPENDS ${TAVREL_PACKAGING_OUT}/source/${doc}
    VERBATIM)
  list(APPEND TAVREL_GZIPPED ${TAVREL_PACKAGING_OUT}/${doc}.gz)
endforeach()
add_custom_target(tavrel_gzipped_docs ALL DEPENDS ${TAVREL_GZIPPED})
install(FILES ${TAVREL_PACKAGING_OUT}/tavrel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/COPYING ${TAVREL_PACKAGING_OUT}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# --- Checks, run by ctest --------------------------------------------------
if(TAVREL_TESTS)
  enable_testing()
  tavrel_find_test_tool(DESKTOP_FILE_VALIDATE desktop-file-validate desktop-file-utils desktop_file_validate)
  if(DESKTOP_FILE_VALIDATE)
    # Hints and warnings fail the check as well as errors.
    add_test(NAME desktop_file_validate
             COMMAND sh -c "out=$(\"$0\" \"$1\" 2>&1); status=$?; printf '%s\\n' \"$out\"; [ $status -eq 0 ] && [ -z \"$out\" ]"
                     ${DESKTOP_FILE_VALIDATE} ${CMAKE_CURRENT_SOURCE_DIR}/data/${TAVREL_APP_ID}.desktop)
  endif()
  tavrel_find_test_tool(APPSTREAMCLI appstreamcli appstream appstream_validate)
  if(APPSTREAMCLI)
    add_test(NAME appstream_validate
             COMMAND ${APPSTREAMCLI} validate --no-net ${CMAKE_CURRENT_SOURCE_DIR}/data/${TAVREL_APP_ID}.metainfo.xml)
  endif()
  add_test(NAME install_tree
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                   -DPREFIX=${CMAKE_BINARY_DIR}/install-tree-check -DAPP_ID=${TAVREL_APP_ID}
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/CheckInstallTree.cmake)
  # debian/ as a sponsor's tools see it: a source package made from the
  # tree, and lintian on it. Only in a git checkout; the package build
  # itself runs from the source package.
  if(EXISTS ${PROJECT_SOURCE_DIR}/.git)
    tavrel_find_checkout_tool(DPKG_SOURCE dpkg-source dpkg-dev debian_source)
    tavrel_find_checkout_tool(LINTIAN lintian lintian debian_source)
    if(DPKG_SOURCE AND LINTIAN)
      add_test(NAME debian_source
               COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/scripts/package.sh --source-check
                       ${CMAKE_BINARY_DIR}/debian-source-check)
      set_tests_properties(debian_source PROPERTIES TIMEOUT 120)
    endif()
  endif()
endif()
