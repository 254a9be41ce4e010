// Zero-terminated text kept in a FinPIVarLenStruct block: how both string classes assign and
// append. Every write stays inside the block.
#pragma once

#include "FinPIVarLenStruct.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

class FinPITextBlock {
public:
    template <typename T> static uint64_t Length(const T* text) {
        uint64_t units = 0;
        while (text[units] != 0)
            ++units;
        return units;
    }

    // Sizes the block to the text and its terminator; null leaves no block.
    template <typename T> static T* Assign(FinPIVarLenStruct<T>& string, const T* text) {
        if (!text) {
            string.SetSize(0);
            return nullptr;
        }
        const uint64_t units = Length(text);
        std::vector<T> own;
        text = Detach(string, text, units, own);
        string.SetSize((units + 1) * sizeof(T));
        CopyInto(string, 0, text, units);
        return string.GetBlock();
    }

    // Grows the block by exactly the text's size, starting from one terminator when the block
    // holds no more than that, and copies the text over the current terminator.
    template <typename T> static T* Append(FinPIVarLenStruct<T>& string, const T* text) {
        static const T empty = 0;
        if (!text)
            text = &empty;
        const uint64_t units = Length(text);
        std::vector<T> own;
        text = Detach(string, text, units, own);
        const uint64_t base = string.GetLength() > sizeof(T) ? string.GetLength() : sizeof(T);
        string.SetSize(base + units * sizeof(T));
        CopyInto(string, TerminatorIndex(string), text, units);
        return string.GetBlock();
    }

private:
    // A text that lies in the string's own block is copied out, as the resize releases it.
    template <typename T>
    static const T* Detach(const FinPIVarLenStruct<T>& string, const T* text, uint64_t units,
                           std::vector<T>& own) {
        const T* block = string.GetBlock();
        if (!block)
            return text;
        const std::less<const T*> before;
        if (before(text, block) || !before(text, block + string.GetCount()))
            return text;
        own.assign(text, text + units + 1);
        return own.data();
    }

    template <typename T> static uint64_t TerminatorIndex(const FinPIVarLenStruct<T>& string) {
        const T* block = string.GetBlock();
        const uint64_t count = string.GetCount();
        uint64_t index = 0;
        while (index < count && block[index] != 0)
            ++index;
        return index;
    }

    // Copies at most the room before the block's last unit, then terminates.
    template <typename T>
    static void CopyInto(FinPIVarLenStruct<T>& string, uint64_t at, const T* text, uint64_t units) {
        T* block = string.GetBlock();
        const uint64_t count = string.GetCount();
        if (at >= count)
            return;
        const uint64_t room = count - at - 1;
        const uint64_t copied = units < room ? units : room;
        std::memcpy(block + at, text, static_cast<size_t>(copied) * sizeof(T));
        block[at + copied] = 0;
    }
};
