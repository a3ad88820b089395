# Run after a test program is linked: lists its GoogleTest suites into ELENCO, with how
# many cases each runs, for the tests that run a suite a process (see gtest_per_gruppi in
# the top file).
# PROGRAMMA: the program; ESCLUSI: cases left out, "Suite.caso:Suite.caso" (may be empty).
execute_process(
  COMMAND "${PROGRAMMA}" --gtest_list_tests
  TIMEOUT 60
  OUTPUT_VARIABLE _elenco
  RESULT_VARIABLE _esito)
if(NOT _esito EQUAL 0)
  message(FATAL_ERROR "${PROGRAMMA} --gtest_list_tests: ${_esito}\n${_elenco}")
endif()
# A suite's line starts in the first column and ends with '.', before an optional comment
# ("  # TypeParam = …"); its cases follow, indented.
string(REPLACE "\n" ";" _righe "${_elenco}")
string(REPLACE ":" ";" _esclusi "${ESCLUSI}")
set(_gruppi)
set(_quanti)
set(_gruppo)
set(_casi 0)
foreach(_riga IN LISTS _righe)
  if(_riga MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    if(_gruppo AND _casi GREATER 0)
      list(APPEND _gruppi "${_gruppo}")
      list(APPEND _quanti ${_casi})
    endif()
    set(_gruppo "${CMAKE_MATCH_1}")
    set(_casi 0)
  elseif(_riga MATCHES "^  ([^ ]+)")
    # A disabled case does not run; a suite of nothing but left-out cases makes no test.
    list(FIND _esclusi "${_gruppo}.${CMAKE_MATCH_1}" _escluso)
    if(NOT CMAKE_MATCH_1 MATCHES "^DISABLED_" AND _escluso EQUAL -1)
      math(EXPR _casi "${_casi} + 1")
    endif()
  endif()
endforeach()
if(_gruppo AND _casi GREATER 0)
  list(APPEND _gruppi "${_gruppo}")
  list(APPEND _quanti ${_casi})
endif()
set(_testo "set(_gruppi_gtest")
foreach(_g IN LISTS _gruppi)
  string(APPEND _testo " [==[${_g}]==]")
endforeach()
file(WRITE "${ELENCO}" "${_testo})\nset(_casi_gtest ${_quanti})\n")
