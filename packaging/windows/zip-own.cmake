# Run by CPack for each package once its files are gathered: the zip, the
# portable program, gets the folder OWN beside the program, which keeps its
# own recordings and pictures with it and makes it read no others. The
# installed program keeps them in %ProgramData%\Zemiko instead.
if(CPACK_GENERATOR STREQUAL "ZIP")
    file(MAKE_DIRECTORY ${CPACK_TEMPORARY_DIRECTORY}/OWN/IMAGE ${CPACK_TEMPORARY_DIRECTORY}/OWN/WAVE)
endif()
