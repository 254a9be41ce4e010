// An owned, exactly sized, zero-filled heap block: the base of the framework's string classes.
// The block is null exactly when the length is 0; every byte of a block is initialised.
#pragma once

#include <cstdint>
#include <cstring>

template <typename T> class FinPIVarLenStruct {
public:
    FinPIVarLenStruct() : block_(nullptr), length_(0) {}
    explicit FinPIVarLenStruct(uint64_t byteCount) : block_(nullptr), length_(0) {
        Reallocate(byteCount);
    }
    FinPIVarLenStruct(const FinPIVarLenStruct& other) : block_(nullptr), length_(0) {
        CopyFrom(other);
    }
    FinPIVarLenStruct& operator=(const FinPIVarLenStruct& other) {
        if (this == &other)
            return *this;
        Release();
        CopyFrom(other);
        return *this;
    }
    // A move hands the block over; the object moved from is left without one.
    FinPIVarLenStruct(FinPIVarLenStruct&& other) noexcept
        : block_(other.block_), length_(other.length_) {
        other.block_ = nullptr;
        other.length_ = 0;
    }
    FinPIVarLenStruct& operator=(FinPIVarLenStruct&& other) noexcept {
        if (this == &other)
            return *this;
        Release();
        block_ = other.block_;
        length_ = other.length_;
        other.block_ = nullptr;
        other.length_ = 0;
        return *this;
    }
    virtual ~FinPIVarLenStruct() { Release(); }

    virtual short SetSize(uint64_t byteCount) {
        const short held = Reallocate(byteCount);
        return byteCount == 0 ? 1 : held;
    }
    virtual void Clear() {
        if (block_)
            std::memset(block_, 0, static_cast<size_t>(length_));
    }

    // Allocation comes first, so an out-of-memory exception leaves the old block in place.
    short Reallocate(uint64_t byteCount) {
        if (byteCount == 0) {
            Release();
            return 0;
        }
        char* fresh = new char[static_cast<size_t>(byteCount)]();
        const bool hadBlock = block_ != nullptr;
        if (hadBlock) {
            const uint64_t kept = length_ < byteCount ? length_ : byteCount;
            std::memcpy(fresh, block_, static_cast<size_t>(kept));
        }
        Release();
        block_ = reinterpret_cast<T*>(fresh);
        length_ = byteCount;
        if (!hadBlock)
            Clear();
        return block_ != nullptr;
    }

    T* GetBlock() const { return block_; }
    uint64_t GetLength() const { return length_; }
    uint64_t GetCount() const { return length_ / sizeof(T); }

private:
    void Release() {
        delete[] reinterpret_cast<char*>(block_);
        block_ = nullptr;
        length_ = 0;
    }
    void CopyFrom(const FinPIVarLenStruct& other) {
        if (Reallocate(other.length_) && other.block_)
            std::memcpy(block_, other.block_, static_cast<size_t>(other.length_));
    }

    T* block_;
    uint64_t length_;
};
