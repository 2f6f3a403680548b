// Which vector instructions the processor, and the operating system's saving of their
// registers, let a call use. The answer is read from the compiler runtime's record of the
// processor, made once as the library loads; asking the processor itself on every call
// would trap into the hypervisor on a virtual machine.
#ifndef QUILLET_VECTOR_ISA_H
#define QUILLET_VECTOR_ISA_H

enum class vector_isa { none, sse2, avx2 };

inline vector_isa widest_vector_isa() {
#if defined(__x86_64__) || defined(__i386__)
    // SSE2 is the baseline of every x86 build (32-bit builds require it for their doubles).
    return __builtin_cpu_supports("avx2") ? vector_isa::avx2 : vector_isa::sse2;
#else
    return vector_isa::none;
#endif
}

#endif
