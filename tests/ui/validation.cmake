# The installed launcher entry and metadata pass their validators, the launcher's icon is
# installed under its name, and the manual pages MANUELS format without a single warning.
set(partage ${RACINE}/usr/share)
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)
find_program(GROFF groff REQUIRED)

set(commandes
    "${DESKTOP_FILE_VALIDATE}|${partage}/applications/fr.nilfrac.Nilfrac.desktop"
    "${APPSTREAMCLI}|validate|--no-net|${partage}/metainfo/fr.nilfrac.Nilfrac.metainfo.xml"
    "${APPSTREAMCLI}|validate-tree|--no-net|${RACINE}")
foreach(page IN LISTS MANUELS)
    list(APPEND commandes "${GROFF}|-man|-ww|-z|${page}")
endforeach()
foreach(ligne IN LISTS commandes)
    string(REPLACE "|" ";" commande "${ligne}")
    execute_process(COMMAND ${commande} RESULT_VARIABLE code OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs)
    if(NOT code EQUAL 0 OR NOT erreurs STREQUAL "")
        message(FATAL_ERROR "${commande} : code ${code}\n${sortie}\n${erreurs}")
    endif()
endforeach()

# The desktop finds the launcher's icon in the theme by the entry's Icon key.
file(STRINGS ${partage}/applications/fr.nilfrac.Nilfrac.desktop icone REGEX "^Icon=")
string(REGEX REPLACE "^Icon=" "" icone "${icone}")
foreach(image scalable/apps/${icone}.svg 48x48/apps/${icone}.png)
    if(NOT EXISTS ${partage}/icons/hicolor/${image})
        message(FATAL_ERROR "Icon=${icone} : pas d'icône ${image} dans le thème hicolor")
    endif()
endforeach()
