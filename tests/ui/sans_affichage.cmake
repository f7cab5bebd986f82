# Without a display the program says so on standard error and ends with code 1,
# whether no display is named or the one named cannot be opened; --version and --help
# answer on standard output all the same, and end with code 0.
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

foreach(option "--version" "--help")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM --unset=WAYLAND_DISPLAY
                --unset=DISPLAY ${PROGRAMME} ${option}
        RESULT_VARIABLE code
        OUTPUT_VARIABLE sortie
        ERROR_VARIABLE erreurs
        TIMEOUT 60)
    if(NOT code STREQUAL "0" OR NOT erreurs STREQUAL "")
        message(FATAL_ERROR "${option} : code ${code}, sortie d'erreur :\n${erreurs}")
    endif()
    if(option STREQUAL "--version" AND NOT sortie STREQUAL "Nilfrac ${VERSION}\n")
        message(FATAL_ERROR "--version : « ${sortie} »")
    endif()
    if(option STREQUAL "--help" AND NOT sortie MATCHES "^Utilisation : nilfrac \\[--help \\| --version\\]\n.*Ctrl\\+S.*man nilfrac\n$")
        message(FATAL_ERROR "--help : « ${sortie} »")
    endif()
endforeach()
