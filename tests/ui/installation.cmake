# Installs the build folder CONSTRUCTION with the prefix /usr into the staging tree RACINE and
# checks that it holds exactly the files of a desktop program; then puts the executable
# PROGRAMME_TEST beside the installed program, for the tests that start it from there.
file(REMOVE_RECURSE ${RACINE})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${RACINE} ${CMAKE_COMMAND} --install ${CONSTRUCTION} --prefix /usr
    RESULT_VARIABLE code
    OUTPUT_QUIET
    ERROR_VARIABLE erreurs)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "cmake --install : code ${code}\n${erreurs}")
endif()

set(attendus
    usr/bin/nilfrac
    usr/share/nilfrac/Nilfrac.chm
    usr/share/applications/fr.nilfrac.Nilfrac.desktop
    usr/share/metainfo/fr.nilfrac.Nilfrac.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/fr.nilfrac.Nilfrac.svg
    usr/share/man/man1/nilfrac.1.gz
    usr/share/man/fr/man1/nilfrac.1.gz
    usr/share/doc/nilfrac/copyright
    usr/share/doc/nilfrac/changelog.gz
    usr/share/doc/nilfrac/fenetre.png)
foreach(taille 16 22 24 32 48 64 128 256)
    list(APPEND attendus usr/share/icons/hicolor/${taille}x${taille}/apps/fr.nilfrac.Nilfrac.png)
endforeach()
file(GLOB_RECURSE installes LIST_DIRECTORIES false RELATIVE ${RACINE} ${RACINE}/*)
list(SORT attendus)
list(SORT installes)
if(NOT installes STREQUAL attendus)
    string(REPLACE ";" "\n  " installes "${installes}")
    message(FATAL_ERROR "Fichiers installés :\n  ${installes}")
endif()

# Each PNG is the size its folder says: the width and the height, 4 bytes each, open the
# IHDR chunk at byte 16.
foreach(taille 16 22 24 32 48 64 128 256)
    file(READ ${RACINE}/usr/share/icons/hicolor/${taille}x${taille}/apps/fr.nilfrac.Nilfrac.png
        dimensions OFFSET 16 LIMIT 8 HEX)
    math(EXPR hex "${taille}" OUTPUT_FORMAT HEXADECIMAL)
    string(REGEX REPLACE "^0x" "000000" hex "${hex}")
    string(REGEX REPLACE "^0*(........)$" "\\1" hex "${hex}")
    if(NOT dimensions STREQUAL "${hex}${hex}")
        message(FATAL_ERROR "Icône ${taille}x${taille} : dimensions ${dimensions}")
    endif()
endforeach()

file(COPY ${PROGRAMME_TEST} DESTINATION ${RACINE}/usr/bin)
file(MAKE_DIRECTORY ${RACINE}/vide)
