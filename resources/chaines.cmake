# Turns resources/chaines.txt into a C++ source holding the string table.
# Called with -DENTREE=... -DSORTIE=...
file(STRINGS "${ENTREE}" lignes ENCODING UTF-8)
set(corps "")
foreach(ligne IN LISTS lignes)
    if(ligne MATCHES "^#" OR ligne STREQUAL "")
        continue()
    endif()
    if(NOT ligne MATCHES "^([0-9]+)\t(.*)$")
        message(FATAL_ERROR "chaines.txt : ligne illisible : ${ligne}")
    endif()
    set(numero "${CMAKE_MATCH_1}")
    set(texte "${CMAKE_MATCH_2}")
    string(REPLACE "\\" "\\\\" texte "${texte}")
    string(REPLACE "\"" "\\\"" texte "${texte}")
    string(APPEND corps "    {${numero}, u\"${texte}\"},\n")
endforeach()
file(WRITE "${SORTIE}.tmp"
"// Generated from resources/chaines.txt: do not edit.
#include \"Nilf_chaines.h\"

const EntreeChaine TableDesChaines[] = {
${corps}};
const std::size_t NombreDeChaines = sizeof(TableDesChaines) / sizeof(TableDesChaines[0]);
")
file(COPY_FILE "${SORTIE}.tmp" "${SORTIE}" ONLY_IF_DIFFERENT)
file(REMOVE "${SORTIE}.tmp")
