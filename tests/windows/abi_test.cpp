// The DLLs as the terminal uses them: loaded by file name, each export found by name and by
// ordinal 1, and on 32-bit called through stack frames pushed here, so that the calling
// convention itself is checked: indicator removes its 36 bytes, expert leaves its 40.
#include <windows.h>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

FARPROC find_export(const char* dll, const char* name) {
    HMODULE module = LoadLibraryA(dll);
    if (!module) {
        ADD_FAILURE() << "cannot load " << dll;
        return nullptr;
    }
    FARPROC by_name = GetProcAddress(module, name);
    FARPROC by_ordinal = GetProcAddress(module, MAKEINTRESOURCEA(1));
    EXPECT_NE(by_name, nullptr) << dll << " has no export " << name;
    EXPECT_EQ(by_name, by_ordinal) << dll << ": ordinal 1 is not " << name;
    EXPECT_EQ(GetProcAddress(module, MAKEINTRESOURCEA(2)), nullptr) << dll << " has ordinal 2";
    return by_name;
}

TEST(Exports, FoundByNameAndOrdinalOne) {
    find_export("Quillet.dll", "indicator");
    find_export("Varrow.dll", "expert");
    HMODULE quillet = LoadLibraryA("Quillet.dll");
    EXPECT_EQ(GetProcAddress(quillet, "indicator@36"), nullptr);
    EXPECT_EQ(GetProcAddress(quillet, "_indicator@36"), nullptr);
}

#if defined(__i386__)

// Pushes count words (words[0] last, so that it lies lowest, as the first argument), with the
// stack first moved down by `skew` bytes, calls `function`, stores its eax in *result and
// returns how many bytes of arguments the callee removed from the stack.
extern "C" uint32_t __cdecl push_and_call(FARPROC function, const uint32_t* words, uint32_t count,
                                          uint32_t* result, uint32_t skew);
asm(R"(
    .text
    .globl _push_and_call
_push_and_call:
    pushl %ebp
    movl %esp, %ebp
    pushl %esi
    pushl %edi
    pushl %ebx
    subl 24(%ebp), %esp
    movl 12(%ebp), %esi
    movl 16(%ebp), %ecx
1:  testl %ecx, %ecx
    jz 2f
    decl %ecx
    pushl (%esi,%ecx,4)
    jmp 1b
2:  movl %esp, %edi
    call *8(%ebp)
    movl 20(%ebp), %ebx
    movl %eax, (%ebx)
    movl %esp, %eax
    subl %edi, %eax
    leal -12(%ebp), %esp
    popl %ebx
    popl %edi
    popl %esi
    popl %ebp
    ret
)");

uint32_t word(const void* p) {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p));
}

TEST(CallingConvention, IndicatorRemovesItsArguments) {
    const FARPROC indicator = find_export("Quillet.dll", "indicator");
    ASSERT_NE(indicator, nullptr);
    const double source[] = {1, 2, 3, 4};
    for (uint32_t skew : {0u, 4u, 8u, 12u}) {
        SCOPED_TRACE(skew);
        double output[4] = {9, 9, 9, 9};
        // method 1 (linear-weighted), period 2, stop clear but for bits above its lowest byte,
        // weight_sum 77 (replaced by 3), total 4, calculated 0, begin 0.
        const uint32_t words[9] = {1, 2, word(output), 0xABCDEF00u, 77, 4, 0, 0, word(source)};
        uint32_t result = 0;
        EXPECT_EQ(push_and_call(indicator, words, 9, &result, skew), 36u);
        EXPECT_EQ(result, 3u);
        EXPECT_EQ(output[0], 0.0);
        EXPECT_EQ(output[1], 5.0 / 3);
        EXPECT_EQ(output[3], 11.0 / 3);
    }
}

// Long enough for the vector paths, whose spills need an aligned stack: the terminal
// only promises 4-byte alignment.
TEST(CallingConvention, VectorPathsOnAnyStackAlignment) {
    const FARPROC indicator = find_export("Quillet.dll", "indicator");
    ASSERT_NE(indicator, nullptr);
    using function = int32_t(__stdcall*)(int32_t, int32_t, double*, int32_t, int32_t, int32_t,
                                         int32_t, int32_t, const double*);
    double source[300];
    for (int i = 0; i < 300; ++i) source[i] = 100 + (i * 37 % 101) / 7.0;
    for (uint32_t method : {0u, 1u, 2u, 3u})
        for (uint32_t skew : {0u, 4u, 8u, 12u}) {
            SCOPED_TRACE(testing::Message() << "method " << method << ", skew " << skew);
            double expected[300], output[300];
            const int32_t ws = reinterpret_cast<function>(reinterpret_cast<void*>(indicator))(
                method, 14, expected, 0, 0, 300, 0, 3, source);
            const uint32_t words[9] = {method, 14, word(output), 0, 0, 300, 0, 3, word(source)};
            uint32_t result = 0;
            EXPECT_EQ(push_and_call(indicator, words, 9, &result, skew), 36u);
            EXPECT_EQ(static_cast<int32_t>(result), ws);
            EXPECT_EQ(std::memcmp(expected + 3, output + 3, sizeof(double) * 297), 0);
        }
}

TEST(CallingConvention, ExpertLeavesItsArguments) {
    const FARPROC expert = find_export("Varrow.dll", "expert");
    ASSERT_NE(expert, nullptr);
    const struct {
        int32_t rank_a, rank_b;
        double first_a, first_b, second_a, second_b;
        int32_t result;
    } cases[] = {{0, 1, 1, 2, 2, 1, 1}, {5, 3, 1, 1, 2, 1, 0}, {0, 0, 1, 2, 1, 2, -1}};
    for (uint32_t skew : {0u, 4u, 8u, 12u})
        for (const auto& c : cases) {
            uint32_t words[10] = {static_cast<uint32_t>(c.rank_a), static_cast<uint32_t>(c.rank_b)};
            const double values[4] = {c.first_a, c.first_b, c.second_a, c.second_b};
            std::memcpy(words + 2, values, sizeof values);
            uint32_t result = 7;
            EXPECT_EQ(push_and_call(expert, words, 10, &result, skew), 0u);
            EXPECT_EQ(static_cast<int32_t>(result), c.result);
        }
}

#endif

} // namespace
