# cmake -DLIBRARY=path -DEXPORT=name -DOBJDUMP=objdump [-DNM=nm] [-DNO_X87=ON] -P check_binary.cmake
# Linux (NM): `name` is the only symbol the shared object defines for its users (symbols the
# linker adds are not ours).
# Windows: the DLL exports exactly `name`, undecorated, as ordinal 1, and imports only from
# system DLLs.
# Both: the code has no fused multiply-add, and with NO_X87 no x87 arithmetic; either would
# round differently from the prescribed operations.
execute_process(COMMAND ${OBJDUMP} -d ${LIBRARY} OUTPUT_VARIABLE code RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -d failed on ${LIBRARY}")
endif()
set(x87 "|fld|fst|fstp|fild|fist|fistp|fadd|faddp|fsub|fsubp|fsubr|fmul|fmulp|fdiv|fdivp|fdivr")
if(NOT NO_X87)
  set(x87 "")
endif()
string(REGEX MATCH "\t(v?fn?m(add|sub)[0-9a-z]*${x87})[lsp]* [^\n]*" rounding "${code}")
if(rounding)
  message(FATAL_ERROR "${LIBRARY} has an instruction that rounds otherwise:${rounding}")
endif()

if(NM)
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
      if(NOT name MATCHES "^(_init|_fini|_edata|_end|__bss_start)$")
        list(APPEND ours ${name})
      endif()
    endif()
  endforeach()
  if(NOT ours STREQUAL EXPORT)
    message(FATAL_ERROR "${LIBRARY} exports [${ours}], expected only [${EXPORT}]")
  endif()
  message(STATUS "${LIBRARY} exports only ${EXPORT}")
  return()
endif()

execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE table RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p failed on ${LIBRARY}")
endif()
message("${table}")

# Imports: the DLL names, each of which must be a system DLL.
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${table}")
foreach(import IN LISTS imports)
  string(REPLACE "DLL Name: " "" dll "${import}")
  string(TOUPPER "${dll}" dll_upper)
  if(NOT dll_upper MATCHES "^(KERNEL32|MSVCRT)\\.DLL$")
    message(FATAL_ERROR "${LIBRARY} imports ${dll}, not a system DLL every Windows has")
  endif()
endforeach()

# Exports: ordinal base 1, one entry in the address table, one name.
if(NOT table MATCHES "Export Address Table -- Ordinal Base 1\n")
  message(FATAL_ERROR "${LIBRARY}: ordinals do not start at 1")
endif()
string(REGEX MATCH "Export Address Table -- Ordinal Base 1\n(([ \t]+\\[[^\n]*\n)*)" _ "${table}")
string(REGEX MATCHALL "\\[ *[0-9]+\\] \\+base" addresses "${CMAKE_MATCH_1}")
list(LENGTH addresses address_count)
string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\n(([ \t]+\\[[^\n]*\n)*)" _ "${table}")
string(REGEX MATCHALL "\\] [^\n]+" names "${CMAKE_MATCH_1}")
string(REPLACE "] " "" names "${names}")
if(NOT address_count EQUAL 1 OR NOT names STREQUAL EXPORT)
  message(FATAL_ERROR
          "${LIBRARY} exports ${address_count} entries named [${names}], expected only ${EXPORT}")
endif()
if(NOT table MATCHES "\\[ *0\\] \\+base\\[ *1\\]")
  message(FATAL_ERROR "${LIBRARY}: ${EXPORT} is not ordinal 1")
endif()

message(STATUS "${LIBRARY}: exports ${EXPORT} as ordinal 1, imports only system DLLs")
