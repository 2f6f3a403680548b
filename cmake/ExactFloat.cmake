# Options that decide the last bits. They come after CMAKE_CXX_FLAGS on the command line,
# so a user's -O3 -march=native or -ffast-math cannot change a result.
function(exact_float target)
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
