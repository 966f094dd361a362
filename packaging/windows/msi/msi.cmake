# Run by cpack (its External generator) on the staged install tree: the
# Windows Installer package, built by wixl from zemiko.wxs and a list of the
# staged files made by wixl-heat.
set(staged ${CPACK_TEMPORARY_DIRECTORY})
set(work ${CPACK_TOPLEVEL_DIRECTORY})
set(msi ${work}/${CPACK_PACKAGE_FILE_NAME}.msi)
file(GLOB_RECURSE files ${staged}/*)
list(SORT files)
list(JOIN files "\n" listing)
file(WRITE ${work}/files.txt "${listing}\n")
execute_process(COMMAND wixl-heat --directory-ref INSTALLDIR --component-group Files
        --var var.Staged --win64 --prefix ${staged}/
    INPUT_FILE ${work}/files.txt OUTPUT_FILE ${work}/files.wxs COMMAND_ERROR_IS_FATAL ANY)
# wixl takes its sources by paths relative to the folder it runs in.
file(RELATIVE_PATH icon ${staged} ${CPACK_ZEMIKO_ICON})
execute_process(COMMAND wixl -a x64 -o ${msi}
        -D Staged=. -D Win64=yes -D Version=${CPACK_PACKAGE_VERSION}
        -D Maker=${CPACK_PACKAGE_VENDOR} -D Icon=${icon}
        -D HelpLink=${CPACK_NSIS_HELP_LINK} -D WebAddress=${CPACK_NSIS_URL_INFO_ABOUT}
        -D Email=${CPACK_NSIS_CONTACT}
        ${CPACK_ZEMIKO_MSI_DIR}/zemiko.wxs ${work}/files.wxs
    WORKING_DIRECTORY ${staged} COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_EXTERNAL_BUILT_PACKAGES ${msi})
