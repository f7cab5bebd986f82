# Windows: the executable's resources (icon, version information, manifest), no
# console window, and the toolkit's Vista style. The package is made by
# scripts/windows/paquet.sh from the build folder.
find_program(ICOTOOL icotool REQUIRED)
set(icone_ico ${CMAKE_CURRENT_BINARY_DIR}/nilfrac.ico)
set(tailles_ico)
foreach(taille 16 24 32 48 256)
    list(APPEND tailles_ico ${dossier_icones}/${taille}.png)
endforeach()
add_custom_command(OUTPUT ${icone_ico}
    COMMAND ${ICOTOOL} -c -o ${icone_ico} ${tailles_ico}
    DEPENDS ${tailles_ico} VERBATIM)
set(NILFRAC_ICO ${icone_ico})
set(NILFRAC_MANIFESTE ${ressources}/windows/nilfrac.manifest)
configure_file(${ressources}/windows/nilfrac.rc.in ${CMAKE_CURRENT_BINARY_DIR}/nilfrac.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/nilfrac.rc PROPERTIES
    OBJECT_DEPENDS "${icone_ico};${NILFRAC_MANIFESTE}")
enable_language(RC)
target_sources(nilfrac PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/nilfrac.rc)
set_target_properties(nilfrac PROPERTIES WIN32_EXECUTABLE ON)
# The toolkit's entry point (WinMain calling main) and its Vista style, linked in the package.
target_link_libraries(nilfrac PRIVATE Qt6::EntryPointPrivate)
