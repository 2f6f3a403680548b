option(QUILLET_WARNINGS_AS_ERRORS "Fail the build of our own targets on any warning" OFF)

# Options that decide the last bits. They come after CMAKE_CXX_FLAGS on the command line,
# so a user's -O3 -march=native or -ffast-math cannot change a result.
function(exact_float target)
  if(QUILLET_WARNINGS_AS_ERRORS)
    set_target_properties(${target} PROPERTIES COMPILE_WARNING_AS_ERROR ON)
  endif()
  target_compile_options(${target} PRIVATE
    -ffp-contract=off
    -fno-fast-math
    -fno-unsafe-math-optimizations
    -fno-associative-math
    -fno-reciprocal-math
    -fsigned-zeros
    -fno-finite-math-only
    -Wall -Wextra)
  # x87 rounds to extended precision first: 32-bit x86 must use SSE2 doubles.
  if(CMAKE_SIZEOF_VOID_P EQUAL 4 AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(i.86|x86|X86|AMD64|x86_64)$")
    target_compile_options(${target} PRIVATE -msse2 -mfpmath=sse)
    # 32-bit Windows callers promise only 4-byte stack alignment.
    if(WIN32)
      target_compile_options(${target} PRIVATE -mincoming-stack-boundary=2)
    endif()
  endif()
endfunction()

# A library that a host loads: exact arithmetic, no exceptions, only marked exports.
function(host_library target)
  exact_float(${target})
  target_compile_options(${target} PRIVATE -fno-exceptions -fno-rtti)
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# A Windows DLL as the terminal loads it: the given file name, one export by a
# module-definition file, the load hook, and no runtime DLL beside it.
function(windows_dll target file_name def_file)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${file_name} PREFIX "")
  target_sources(${target} PRIVATE ${def_file} ${PROJECT_SOURCE_DIR}/cmake/dll_main.cpp)
  # On 32-bit a stdcall export is listed with its argument size and exported without it;
  # the import library still resolves the decorated name that callers' objects use.
  target_link_options(${target} PRIVATE -static -Wl,--kill-at)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_DLLTOOL} --kill-at --input-def ${def_file} --dllname ${file_name}.dll
              --output-lib $<TARGET_LINKER_FILE:${target}>
      VERBATIM)
  endif()
endfunction()
