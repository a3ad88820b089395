# Makes the update keys of the game's test build at build time: two key pairs by the
# publishing command (the secret halves stay in the build folder, for the test to sign with)
# and the key header that the updater's environment is compiled with. The signing contexts
# and the updates area are the configured ones, so vt-pubblica's signatures hold.
#   cmake -DPUBBLICA=… -DCARTELLA=… -DMODELLO=… -DBRONTAVIA_AGG_BASE=… -DBRONTAVIA_AGG_DOMINIO=…
#         -DBRONTAVIA_AGG_DOMINIO_BUILD=… -P ChiaviProva.cmake
file(MAKE_DIRECTORY ${CARTELLA})
foreach(_k elenco build)
  execute_process(COMMAND ${PUBBLICA} chiavi ${CARTELLA}/${_k}.seg ${CARTELLA}/${_k}.pub
    RESULT_VARIABLE _esito OUTPUT_QUIET)
  if(NOT _esito EQUAL 0)
    message(FATAL_ERROR "vt-pubblica chiavi: ${_esito}")
  endif()
endforeach()
file(READ ${CARTELLA}/elenco.pub BRONTAVIA_AGG_CHIAVE_ELENCO)
string(STRIP "${BRONTAVIA_AGG_CHIAVE_ELENCO}" BRONTAVIA_AGG_CHIAVE_ELENCO)
file(READ ${CARTELLA}/build.pub BRONTAVIA_AGG_CHIAVI_FIRMA)
string(STRIP "${BRONTAVIA_AGG_CHIAVI_FIRMA}" BRONTAVIA_AGG_CHIAVI_FIRMA)
configure_file(${MODELLO} ${CARTELLA}/ChiaviAggiornamenti.h @ONLY)
