// The lines of a layout stream as the levels of the interpreter read them, one after another
// from the one stream: normalised, with every line that holds nothing passed over.
#pragma once

#include "FinPIVarStringUtf16.h"

#include <cstdint>
#include <istream>
#include <string>

class LayoutObserver;

class LayoutReader {
public:
    // `observer`, null for none, hears of every line read.
    LayoutReader(std::istream& stream, LayoutObserver* observer)
        : stream_(stream), observer_(observer), lineNumber_(0) {}
    LayoutReader(const LayoutReader&) = delete;
    LayoutReader& operator=(const LayoutReader&) = delete;

    // Moves on to the next line that holds something; false at the end of the stream or on a
    // read error.
    bool Next();
    // The normalised line, never empty.
    const std::string& Line() const { return line_; }
    // The normalised line as UTF-16, never empty.
    const FinPIVarStringUtf16& Text() const { return text_; }
    // The number of the current line among all the lines read, blank ones included; from 1.
    uint64_t LineNumber() const { return lineNumber_; }
    // The run's observer, null for none.
    LayoutObserver* Observer() const { return observer_; }

private:
    std::istream& stream_;
    LayoutObserver* const observer_;
    uint64_t lineNumber_;
    std::string line_;
    FinPIVarStringUtf16 text_;
};
