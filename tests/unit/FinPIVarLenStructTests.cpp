// The owned, exactly sized, zero-filled block under every string.
#include "FinPIVarLenStruct.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <string>

namespace {

// Takes one block through its life: made, resized, cleared, copied, assigned and kept when an
// allocation fails. Sizes are given in bytes, and with char as the element the byte length and the
// element count are the same. The helpers fill and read the block by its length and not up to a
// terminator, so zeros and spare bytes take part in the comparisons.
typedef FinPIVarLenStruct<char> Bytes;

std::string Content(const Bytes& bytes) {
    return std::string(bytes.GetBlock(), static_cast<size_t>(bytes.GetLength()));
}

// The size must be at least the length of the text. The text's terminator isn't copied; zeros
// behind the text come from the block's own zero fill, so Holding("abc", 3) has none.
Bytes Holding(const char* text, uint64_t size) {
    Bytes bytes(size);
    std::memcpy(bytes.GetBlock(), text, std::strlen(text));
    return bytes;
}

// Counts the virtual Clear calls that resizing makes.
class CountingBytes : public Bytes {
public:
    // Passes the call on after counting it, so the block is still zeroed as in the base class.
    void Clear() override {
        ++clears;
        Bytes::Clear();
    }
    int clears = 0;
};

TEST(FinPIVarLenStruct, NewBlocksAreZeroFilledAndExactlySized) {
    const Bytes bytes(7);
    ASSERT_NE(bytes.GetBlock(), nullptr);
    EXPECT_EQ(bytes.GetLength(), 7u);
    EXPECT_EQ(Content(bytes), std::string(7, '\0'));

    const FinPIVarLenStruct<unsigned short> units(6);
    EXPECT_EQ(units.GetLength(), 6u);
    // GetLength is in bytes and GetCount in elements: 6 bytes are 3 units of 2 bytes.
    EXPECT_EQ(units.GetCount(), 3u);
}

TEST(FinPIVarLenStruct, EmptyObjectsHoldNoBlock) {
    const Bytes none;
    EXPECT_EQ(none.GetBlock(), nullptr);
    EXPECT_EQ(none.GetLength(), 0u);
    EXPECT_EQ(none.GetCount(), 0u);
    EXPECT_EQ(Bytes(0).GetBlock(), nullptr);
}

TEST(FinPIVarLenStruct, SizeZeroReleasesTheBlock) {
    Bytes bySetSize = Holding("abc", 4);
    // SetSize answers 1 for size 0 although no block is left, while Reallocate below answers 0 for
    // the same request. The two results can't be read alike.
    EXPECT_EQ(bySetSize.SetSize(0), 1);
    EXPECT_EQ(bySetSize.GetBlock(), nullptr);
    EXPECT_EQ(bySetSize.GetLength(), 0u);

    Bytes byReallocate = Holding("abc", 4);
    EXPECT_EQ(byReallocate.Reallocate(0), 0);
    EXPECT_EQ(byReallocate.GetBlock(), nullptr);
    EXPECT_EQ(byReallocate.GetLength(), 0u);
}

TEST(FinPIVarLenStruct, GrowingKeepsTheBytesAndZeroFillsTheRest) {
    Bytes bytes = Holding("abcd", 4);
    EXPECT_EQ(bytes.SetSize(8), 1);
    EXPECT_EQ(Content(bytes), std::string("abcd\0\0\0\0", 8));
}

TEST(FinPIVarLenStruct, ShrinkingCutsEvenTheTerminator) {
    Bytes bytes = Holding("abcdef", 7);
    // Of the 7 bytes only "abc" stays, with no zero behind it. The block is then no longer a C
    // string and may be read by its length only.
    EXPECT_EQ(bytes.SetSize(3), 1);
    EXPECT_EQ(Content(bytes), "abc");
}

TEST(FinPIVarLenStruct, ClearZeroesTheBlockAndToleratesNone) {
    Bytes bytes = Holding("abc", 3);
    bytes.Clear();
    EXPECT_EQ(Content(bytes), std::string(3, '\0'));
    Bytes none;
    none.Clear();
    EXPECT_EQ(none.GetBlock(), nullptr);
}

// Growing from 4 to 10 and shrinking to 2 must not call Clear, which would wipe the bytes to be
// kept. Size 0 drops the block, so the step to 5 starts from nothing again and makes the second
// call.
TEST(FinPIVarLenStruct, ClearRunsOnlyWhenABlockIsMadeFromNothing) {
    CountingBytes bytes;
    bytes.SetSize(4);
    EXPECT_EQ(bytes.clears, 1);
    bytes.SetSize(10);
    bytes.SetSize(2);
    EXPECT_EQ(bytes.clears, 1);
    bytes.SetSize(0);
    bytes.SetSize(5);
    EXPECT_EQ(bytes.clears, 2);
}

TEST(FinPIVarLenStruct, CopiesOwnTheirBlocks) {
    const Bytes original = Holding("abc", 5);
    Bytes copy(original);
    ASSERT_NE(copy.GetBlock(), original.GetBlock());
    EXPECT_EQ(Content(copy), Content(original));
    // Writing through the copy would show in the original if both shared one block, and both would
    // then release it.
    copy.GetBlock()[0] = 'x';
    EXPECT_EQ(Content(original), std::string("abc\0\0", 5));

    Bytes assigned = Holding("longer text", 12);
    assigned = original;
    ASSERT_NE(assigned.GetBlock(), original.GetBlock());
    EXPECT_EQ(Content(assigned), Content(original));
}

TEST(FinPIVarLenStruct, CopiesOfNothingHoldNothing) {
    const Bytes none;
    const Bytes copy(none);
    EXPECT_EQ(copy.GetBlock(), nullptr);
    Bytes assigned = Holding("abc", 4);
    assigned = none;
    EXPECT_EQ(assigned.GetBlock(), nullptr);
    EXPECT_EQ(assigned.GetLength(), 0u);
}

TEST(FinPIVarLenStruct, SelfAssignmentKeepsTheBlock) {
    Bytes bytes = Holding("abc", 4);
    const char* block = bytes.GetBlock();
    Bytes& alias = bytes;
    // The reference makes source and target the same object. Releasing the target's block before
    // copying would destroy the source, so the block has to stay as it is.
    bytes = alias;
    EXPECT_EQ(bytes.GetBlock(), block);
    EXPECT_EQ(Content(bytes), std::string("abc\0", 4));
}

TEST(FinPIVarLenStruct, AFailedAllocationKeepsTheOldBlock) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer aborts on an impossible allocation instead of throwing";
#endif
    Bytes bytes = Holding("abc", 4);
    const char* block = bytes.GetBlock();
    // No machine can provide this size, so the request throws. The block and its length may be
    // replaced only once the new memory exists; otherwise the object would be left without its
    // text or with a wrong length.
    EXPECT_THROW(bytes.SetSize(UINT64_MAX / 2), std::bad_alloc);
    EXPECT_EQ(bytes.GetBlock(), block);
    EXPECT_EQ(bytes.GetLength(), 4u);
    EXPECT_EQ(Content(bytes), std::string("abc\0", 4));
}

} // namespace
