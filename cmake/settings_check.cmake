# Fails when the library LIBRARY (layer NAME) defines or uses a symbol named
# `setup` or any symbol of the MenuSetup record; run with cmake -P.
execute_process(COMMAND ${NM} -C ${LIBRARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${NAME}: nm could not read ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${symbols}")
foreach(line ${lines})
  if(line MATCHES " setup$" OR line MATCHES "MenuSetup")
    message(FATAL_ERROR "${NAME} reaches the settings record, which only the menus and the "
                        "program may: ${line}")
  endif()
endforeach()
