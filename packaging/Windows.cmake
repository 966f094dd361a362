# Windows: the install folder, the installer (NSIS) and the portable zip, both
# made by `cpack` in the build folder. Everything the program needs lies beside
# it: its media folders, Qt's libraries and plugins, and the compiler's runtime.
# Qt comes as its own DLLs (not linked in) so that, as its licence (LGPL)
# allows, a user can put other builds of them in their place.

target_sources(zemiko PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/zemiko.rc)
target_sources(zemiko-check PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/zemiko-check.rc)
set_target_properties(zemiko PROPERTIES WIN32_EXECUTABLE ON)
# The manifest comes from the resource script, not from the linker.
if(MSVC)
    target_link_options(zemiko PRIVATE /MANIFEST:NO)
endif()

install(TARGETS zemiko zemiko-check RUNTIME DESTINATION .)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/media/IMAGE ${PROJECT_SOURCE_DIR}/media/WAVE
    DESTINATION .)
# The guides as text, which every Windows opens.
install(FILES ${PROJECT_SOURCE_DIR}/docs/recording.md DESTINATION . RENAME recording.txt)
install(FILES ${PROJECT_SOURCE_DIR}/docs/recording.az.md DESTINATION . RENAME recording.az.txt)

# Qt's libraries and the plugins it looks for in folders beside the program,
# and the MinGW runtime that the program and Qt are linked against; all of
# them stripped of their symbols, which are most of their size.
set(runtime ${CMAKE_CURRENT_BINARY_DIR}/runtime)
set(runtime_files)
function(zemiko_runtime source folder)
    if(TARGET ${source})
        get_target_property(source ${source} IMPORTED_LOCATION_RELEASE)
    endif()
    cmake_path(GET source FILENAME name)
    set(stripped ${runtime}/${folder}/${name})
    add_custom_command(OUTPUT ${stripped}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${runtime}/${folder}
        COMMAND ${CMAKE_STRIP} --strip-unneeded -o ${stripped} ${source}
        DEPENDS ${source} VERBATIM)
    install(FILES ${stripped} DESTINATION ${folder})
    set(runtime_files ${runtime_files} ${stripped} PARENT_SCOPE)
endfunction()

zemiko_runtime(Qt6::Core .)
zemiko_runtime(Qt6::Gui .)
zemiko_runtime(Qt6::Widgets .)
zemiko_runtime(Qt6::QWindowsIntegrationPlugin platforms)
zemiko_runtime(Qt6::QWindowsVistaStylePlugin styles)
zemiko_runtime(Qt6::QGifPlugin imageformats)
zemiko_runtime(Qt6::QJpegPlugin imageformats)
foreach(library libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "The compiler does not know where ${library} is")
    endif()
    file(REAL_PATH "${path}" path)
    zemiko_runtime(${path} .)
endforeach()
add_custom_target(windows_runtime ALL DEPENDS ${runtime_files})

# Licences: the program's, its pictures' and fonts', and those of what comes
# with it: Qt (LGPL 3, with the libraries built into it, as Debian lists them)
# and the MinGW runtime (GCC's runtime exception, winpthreads).
set(ZEMIKO_QT_SOURCE_DIR "" CACHE PATH "The source Qt for Windows was built from")
if(NOT EXISTS "${ZEMIKO_QT_SOURCE_DIR}/LICENSES/LGPL-3.0-only.txt")
    message(FATAL_ERROR "Set ZEMIKO_QT_SOURCE_DIR to Qt's source (scripts/windows.sh does)")
endif()
execute_process(COMMAND dpkg-parsechangelog -l ${ZEMIKO_QT_SOURCE_DIR}/debian/changelog -S Version
    OUTPUT_VARIABLE ZEMIKO_QT_DEBIAN_VERSION OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(windows/licence.txt.in licence.txt @ONLY)
# The installer's licence page: the program's terms, in the installer's two
# languages, with Windows line endings.
foreach(language az en)
    if(language STREQUAL az)
        set(terms ${PROJECT_SOURCE_DIR}/${ZEMIKO_LICENSE_FILE_AZ})
    else()
        set(terms ${licence_file})
    endif()
    file(READ ${terms} ZEMIKO_TERMS)
    string(STRIP "${ZEMIKO_TERMS}" ZEMIKO_TERMS)
    string(REPLACE "\n" "\r\n" ZEMIKO_TERMS "${ZEMIKO_TERMS}")
    configure_file(windows/licence-page.txt.in licence-${language}.txt @ONLY NEWLINE_STYLE CRLF)
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/${ZEMIKO_LICENSE_FILE_AZ})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/licence.txt
    ${licence_file} ${PROJECT_SOURCE_DIR}/LICENSES/Apache-2.0.txt ${PROJECT_SOURCE_DIR}/LICENSES/OFL-1.1.txt
    ${PROJECT_SOURCE_DIR}/LICENSES/Bitstream-Vera.txt
    ${ZEMIKO_QT_SOURCE_DIR}/LICENSES/LGPL-3.0-only.txt
    ${ZEMIKO_QT_SOURCE_DIR}/LICENSES/GPL-3.0-only.txt
    DESTINATION licences)
install(FILES ${ZEMIKO_QT_SOURCE_DIR}/debian/copyright
    DESTINATION licences RENAME Qt-copyright.txt)
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright
    DESTINATION licences RENAME GCC-runtime-copyright.txt)
install(FILES /usr/share/doc/mingw-w64-x86-64-dev/copyright
    DESTINATION licences RENAME MinGW-w64-copyright.txt)

set(CPACK_GENERATOR NSIS ZIP External)
set(CPACK_PACKAGE_NAME Zemiko)
set(CPACK_PACKAGE_VENDOR ${ZEMIKO_MAKER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ZEMIKO uşaqlar üçün Azərbaycan əlifbası")
set(CPACK_PACKAGE_FILE_NAME zemiko-${PROJECT_VERSION}-windows-x64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Zemiko)
set(CPACK_STRIP_FILES ON)
# The installer is our own script (nsis/NSIS.template.in), in Azerbaijani and
# English; these are the values it takes.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_SOURCE_DIR}/windows/nsis)
set(CPACK_ZEMIKO_NSIS_DIR ${CMAKE_CURRENT_SOURCE_DIR}/windows/nsis)
set(CPACK_ZEMIKO_ICON ${CMAKE_CURRENT_SOURCE_DIR}/windows/zemiko.ico)
set(CPACK_ZEMIKO_LICENCE_AZ ${CMAKE_CURRENT_BINARY_DIR}/licence-az.txt)
set(CPACK_ZEMIKO_LICENCE_EN ${CMAKE_CURRENT_BINARY_DIR}/licence-en.txt)
set(CPACK_ZEMIKO_FILE_VERSION ${ZEMIKO_FILE_VERSION})
set(CPACK_NSIS_URL_INFO_ABOUT ${ZEMIKO_WEB_ADDRESS})
set(CPACK_NSIS_HELP_LINK ${ZEMIKO_HELP_URL})
set(CPACK_NSIS_CONTACT ${ZEMIKO_EMAIL})
# The Windows Installer package for schools (msi/), made by Debian's wixl.
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/windows/msi/msi.cmake)
set(CPACK_ZEMIKO_MSI_DIR ${CMAKE_CURRENT_SOURCE_DIR}/windows/msi)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/windows/zip-own.cmake)
include(CPack)
