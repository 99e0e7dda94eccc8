# The initial settings files (NPX31.INI and the six per-game files, with the
# defaults) and the six empty history files of the program folder, written by
# the program's own writers at build time. Files the folder already holds are
# kept, so that the games saved while trying the program survive a rebuild.
add_executable(naiperas_ficheros_iniciales ${CMAKE_CURRENT_LIST_DIR}/ficheros_iniciales.cpp)
target_link_libraries(naiperas_ficheros_iniciales PRIVATE naiperas_juego naiperas_opciones)

set(NAIPERAS_FICHEROS_INICIALES ${NAIPERAS_CARPETA_PROGRAMA}/NPX31.INI)
foreach(codigo 01 31 51 58 65 70)
  list(APPEND NAIPERAS_FICHEROS_INICIALES
    ${NAIPERAS_CARPETA_PROGRAMA}/NPX${codigo}31.INI ${NAIPERAS_CARPETA_PROGRAMA}/NPX${codigo}31.HIS)
endforeach()

add_custom_command(
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/ficheros_iniciales.hecho
  BYPRODUCTS ${NAIPERAS_FICHEROS_INICIALES}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
    $<TARGET_FILE:naiperas_ficheros_iniciales> ${NAIPERAS_CARPETA_PROGRAMA}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_CURRENT_BINARY_DIR}/ficheros_iniciales.hecho
  DEPENDS naiperas_ficheros_iniciales
  COMMENT "Initial settings and history files"
  VERBATIM)
add_custom_target(naiperas_ficheros_iniciales_escritos
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/ficheros_iniciales.hecho)
add_dependencies(naiperas_datos naiperas_ficheros_iniciales_escritos)
