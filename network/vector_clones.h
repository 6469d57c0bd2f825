// VESK_VECTOR_CLONES before a hot loop's function compiles it once for each
// level of x86-64 vector units (AVX-512, AVX2, the baseline) and picks the
// clone the processor runs when the program starts; everything the function
// calls is inlined into each clone. The clones differ only in how many
// numbers one instruction takes: each addition, multiplication, division and
// square root is rounded as before and none is fused (the build contracts
// nothing), so every clone gives the same bits. Defining
// VESK_NO_VECTOR_CLONES builds the baseline alone (to compare the clones).
#pragma once

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(VESK_NO_VECTOR_CLONES)
#define VESK_VECTOR_CLONES \
    __attribute__((target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default"), flatten))
#else
#define VESK_VECTOR_CLONES
#endif
