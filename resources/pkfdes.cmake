# PkFDes.npx, the Póker draw outcomes, is computed at build time by a tool that
# runs the game's own evaluator over every hand of every deck, and is placed in
# the program folder with the other data files.
add_executable(genera_pkfdes ${CMAKE_CURRENT_LIST_DIR}/genera_pkfdes.cpp)
target_link_libraries(genera_pkfdes PRIVATE naiperas_juego naiperas_opciones)

add_custom_command(
  OUTPUT ${NAIPERAS_CARPETA_PROGRAMA}/PkFDes.npx
  COMMAND ${CMAKE_COMMAND} -E make_directory ${NAIPERAS_CARPETA_PROGRAMA}
  COMMAND genera_pkfdes ${NAIPERAS_CARPETA_PROGRAMA}/PkFDes.npx
  DEPENDS genera_pkfdes
  COMMENT "Contando los descartes de Póker (PkFDes.npx)"
  VERBATIM)
add_custom_target(naiperas_pkfdes DEPENDS ${NAIPERAS_CARPETA_PROGRAMA}/PkFDes.npx)
add_dependencies(naiperas_datos naiperas_pkfdes)
