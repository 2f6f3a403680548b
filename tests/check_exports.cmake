# cmake -DNM=nm -DLIBRARY=path -DEXPORT=name -P check_exports.cmake
# Fails unless `name` is the only symbol the shared library defines for its users
# (symbols the linker itself adds are not ours and are passed over).
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(ours "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-fA-F]* *[A-Za-z] ([^ ]+)$")
    set(name ${CMAKE_MATCH_1})
    if(NOT name MATCHES "^(_init|_fini|_edata|_end|__bss_start|_DYNAMIC|_GLOBAL_OFFSET_TABLE_)$")
      list(APPEND ours ${name})
    endif()
  endif()
endforeach()
if(NOT ours STREQUAL EXPORT)
  message(FATAL_ERROR "${LIBRARY} exports [${ours}], expected only [${EXPORT}]")
endif()
message(STATUS "${LIBRARY} exports only ${EXPORT}")
