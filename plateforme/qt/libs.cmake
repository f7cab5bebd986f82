# The help window reads compiled HTML help files through chmlib.
find_path(CHM_INCLUDE chm_lib.h REQUIRED)
find_library(CHM_BIBLIOTHEQUE chm REQUIRED)
target_include_directories(plateforme_qt PRIVATE ${CHM_INCLUDE})
target_link_libraries(plateforme_qt PRIVATE ${CHM_BIBLIOTHEQUE})
