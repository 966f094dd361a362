# Linux: the install layout, the Debian package and the portable folder.
include(GNUInstallDirs)

set(linux ${CMAKE_CURRENT_SOURCE_DIR}/linux)
set(media ${PROJECT_SOURCE_DIR}/media)
set(docdir ${CMAKE_INSTALL_DATADIR}/doc/zemiko)

# The launcher finds the program and the media folder relative to itself.
function(zemiko_launcher output media_from_launcher program_from_launcher)
    set(MEDIA_FROM_LAUNCHER ${media_from_launcher})
    set(PROGRAM_FROM_LAUNCHER ${program_from_launcher})
    configure_file(${linux}/zemiko.in ${output} @ONLY FILE_PERMISSIONS
        OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()

# Installed layout under the prefix.
set(programdir ${CMAKE_INSTALL_LIBEXECDIR}/zemiko)
set(datadir ${CMAKE_INSTALL_DATADIR}/zemiko)
file(RELATIVE_PATH media_from_bin /${CMAKE_INSTALL_BINDIR} /${datadir})
file(RELATIVE_PATH program_from_bin /${CMAKE_INSTALL_BINDIR} /${programdir}/zemiko)
zemiko_launcher(${CMAKE_CURRENT_BINARY_DIR}/installed/zemiko ${media_from_bin} ${program_from_bin})

install(TARGETS zemiko RUNTIME DESTINATION ${programdir})
# The media check runs as it is, in the media folder or given it.
install(TARGETS zemiko-check RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/installed/zemiko DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${media}/IMAGE ${media}/WAVE DESTINATION ${datadir})

foreach(size 16 22 24 32 48 64 128 256)
    install(FILES icons/${size}.png RENAME ${ZEMIKO_APP_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES icons/zemiko.svg RENAME ${ZEMIKO_APP_ID}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

configure_file(${linux}/zemiko.desktop.in ${ZEMIKO_APP_ID}.desktop @ONLY)
configure_file(${linux}/zemiko.metainfo.xml.in ${ZEMIKO_APP_ID}.metainfo.xml @ONLY)
# The licence text as a Debian copyright file wants it: each line indented,
# an empty line as a dot.
string(REPLACE "\n" "\n " ZEMIKO_LICENSE_DEP5 " ${ZEMIKO_LICENSE_TEXT}")
string(REPLACE "\n \n" "\n .\n" ZEMIKO_LICENSE_DEP5 "${ZEMIKO_LICENSE_DEP5}")
configure_file(${linux}/copyright.in copyright @ONLY)
configure_file(${linux}/changelog.in changelog @ONLY)
configure_file(${linux}/zemiko.1.in zemiko.1 @ONLY)
configure_file(${linux}/zemiko-check.1.in zemiko-check.1 @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${ZEMIKO_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${ZEMIKO_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian wants the changelog and manual page compressed at the highest level
# and without a time stamp.
foreach(name changelog zemiko.1 zemiko-check.1)
    add_custom_command(OUTPUT ${name}.gz
        COMMAND gzip -9nc ${name} > ${name}.gz
        DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${name})
endforeach()
add_custom_target(packaging_docs ALL DEPENDS changelog.gz zemiko.1.gz zemiko-check.1.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
    ${licence_file} ${PROJECT_SOURCE_DIR}/LICENSES/Apache-2.0.txt ${PROJECT_SOURCE_DIR}/LICENSES/OFL-1.1.txt
    ${PROJECT_SOURCE_DIR}/LICENSES/Bitstream-Vera.txt
    DESTINATION ${docdir})
# The guide to recording a voice and checking the media, in both languages.
set(guides ${PROJECT_SOURCE_DIR}/docs/recording.md ${PROJECT_SOURCE_DIR}/docs/recording.az.md)
install(FILES ${guides} DESTINATION ${docdir})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zemiko.1.gz ${CMAKE_CURRENT_BINARY_DIR}/zemiko-check.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The portable folder: the program, its media folders and a start script
# beside them, to run from wherever the folder is put (a USB stick), with the
# guides and the folder OWN for its own recordings and pictures, which makes
# it read no others.
set(portable ${CMAKE_BINARY_DIR}/zemiko-${PROJECT_VERSION}-portable)
zemiko_launcher(${CMAKE_CURRENT_BINARY_DIR}/portable/zemiko . program/zemiko)
add_custom_target(portable
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${portable}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${portable}/program
    COMMAND ${CMAKE_STRIP} -o ${portable}/program/zemiko $<TARGET_FILE:zemiko>
    COMMAND ${CMAKE_STRIP} -o ${portable}/zemiko-check $<TARGET_FILE:zemiko-check>
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_BINARY_DIR}/portable/zemiko ${portable}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${media}/IMAGE ${portable}/IMAGE
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${media}/WAVE ${portable}/WAVE
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/LICENSES ${portable}/LICENSES
    COMMAND ${CMAKE_COMMAND} -E copy ${guides} ${portable}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${portable}/OWN/IMAGE ${portable}/OWN/WAVE
    DEPENDS zemiko zemiko-check
    COMMENT "Gathering the portable folder ${portable}"
    VERBATIM)

# The Debian package: `cpack` in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zemiko)
set(CPACK_PACKAGE_VENDOR ${ZEMIKO_MAKER})
set(CPACK_PACKAGE_CONTACT "${ZEMIKO_MAKER} <${ZEMIKO_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Azerbaijani alphabet for children")
set(CPACK_PACKAGE_DESCRIPTION "Zemiko helps young children meet the Azerbaijani Latin alphabet,
with numbers, colours and the calendar alongside. The child points and
clicks; the program shows pictures and Azerbaijani words and speaks to the
child with recorded speech.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZEMIKO_WEB_ADDRESS})
# Dependencies come from the libraries the program links (dpkg-shlibdeps),
# and the sound library it opens at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS libpulse0)
include(CPack)
