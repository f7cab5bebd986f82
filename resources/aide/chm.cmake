# Compiles the help project into a .chm in the current folder, quietly unless it fails.
# Called with -DCHMCMD=... -DPROJET=.../Nilfrac.hhp
execute_process(
    COMMAND ${CHMCMD} --verbosity 0 ${PROJET}
    RESULT_VARIABLE resultat
    OUTPUT_VARIABLE sortie
    ERROR_VARIABLE sortie)
if(NOT resultat EQUAL 0)
    message(FATAL_ERROR "chmcmd a échoué (${resultat}) :\n${sortie}")
endif()
