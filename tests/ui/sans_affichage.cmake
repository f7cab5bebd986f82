# Without a display the program says so on standard error and ends with code 1,
# whether no display is named or the one named cannot be opened.
foreach(cas "--unset=DISPLAY" "DISPLAY=:4711")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM --unset=WAYLAND_DISPLAY
                --unset=DISPLAY ${cas} ${PROGRAMME}
        RESULT_VARIABLE code
        OUTPUT_VARIABLE sortie
        ERROR_VARIABLE erreurs
        TIMEOUT 60)
    if(NOT code STREQUAL "1")
        message(FATAL_ERROR "${cas} : code ${code} au lieu de 1\n${erreurs}")
    endif()
    if(NOT erreurs MATCHES "Nilfrac : [^\n]*affichage graphique")
        message(FATAL_ERROR "${cas} : pas de message clair sur la sortie d'erreur :\n${erreurs}")
    endif()
    if(NOT sortie STREQUAL "")
        message(FATAL_ERROR "${cas} : sortie standard inattendue :\n${sortie}")
    endif()
endforeach()
