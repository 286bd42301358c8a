# The release package, booklookup-<version>-win32.zip (./package.sh): the
# plug-in DLL, the page inspector, the data checker, the window tool, the
# Japanese guide as readme.txt, the English one as readme-en.txt and one
# sample of each file the plug-in reads.

# readme.txt and readme-en.txt: docs/guide.ja.md and docs/guide.md as Notepad
# reads them, UTF-8 with a byte-order mark and CR LF line ends.
set(bk_readmes)
foreach(guide "readme.txt:guide.ja.md" "readme-en.txt:guide.md")
  string(REPLACE ":" ";" guide ${guide})
  list(GET guide 0 txt)
  list(GET guide 1 md)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${txt}
    COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_SOURCE_DIR}/docs/${md} -DOUT=${CMAKE_BINARY_DIR}/${txt}
            -P ${CMAKE_SOURCE_DIR}/cmake/notepad-text.cmake
    DEPENDS ${CMAKE_SOURCE_DIR}/docs/${md} ${CMAKE_SOURCE_DIR}/cmake/notepad-text.cmake
    VERBATIM)
  list(APPEND bk_readmes ${CMAKE_BINARY_DIR}/${txt})
endforeach()

# Everything the package holds that the build makes; ./package.sh builds this
# target, then runs CPack.
set(bk_package_programs bk_plugin inspect-page)
if(TARGET check-data)
  list(APPEND bk_package_programs check-data)
endif()
# The window for the last lookup, the data files and one page.
if(TARGET booklookup-tool)
  list(APPEND bk_package_programs booklookup-tool)
endif()
add_custom_target(bk_package_files ALL DEPENDS ${bk_readmes})
add_dependencies(bk_package_files ${bk_package_programs})

foreach(program ${bk_package_programs})
  install(FILES $<TARGET_FILE:${program}> DESTINATION .)
endforeach()
install(FILES ${bk_readmes} DESTINATION .)
# Code page 932 with CR LF, as the plug-in and the host read them.
install(FILES samples/AuthDB.dat samples/PubDB.dat samples/LabelsDB.dat samples/pelto.dat samples/Setting.ini
        DESTINATION samples)
if(EXISTS ${CMAKE_SOURCE_DIR}/LICENSE)
  install(FILES LICENSE DESTINATION .)
endif()

# CPack packs what is built and builds nothing itself: ./package.sh and the
# test command build first. A build of the whole tree from CPack costs minutes
# in the emulated machine, and two package tests would build it at once.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-win32)
# The files at the top of the zip, as the guide names them.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
include(CPack)

# The package unpacked into an empty folder: its files, and a lookup from
# there under Wine.
set(bk_package_program_files)
foreach(program ${bk_package_programs})
  list(APPEND bk_package_program_files $<TARGET_FILE_NAME:${program}>)
endforeach()
foreach(mode contents lookup)
  add_test(NAME bk_package_${mode}
           COMMAND ${CMAKE_SOURCE_DIR}/tools/tests/package_test.sh ${mode} ${CMAKE_BINARY_DIR} ${PROJECT_VERSION}
                   $<TARGET_FILE:kuraloq> ${CMAKE_BINARY_DIR}/wineprefix ${bk_package_program_files})
endforeach()
set_tests_properties(bk_package_contents PROPERTIES LABELS no-wine)
bk_test_timeout(bk_package_contents 60)
set_tests_properties(bk_package_lookup PROPERTIES RESOURCE_LOCK wine_windows SKIP_RETURN_CODE 77)
bk_test_timeout(bk_package_lookup 120)
