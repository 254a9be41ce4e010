// A layout file's bytes as the lines that the interpreter reads, each with the place of its bytes
// in the file, so that new lines can be put between them while every byte of the file stays as
// it was; and new lines spelled as the file spells its own, in its encoding and with its line end.
// The lines are split as LayoutText splits them: CR LF, a lone CR and LF each end a line, and a
// Ctrl-Z ends the text.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// How an editor saved the file. Without a byte-order mark, a file that is all valid UTF-8 (ASCII
// included) is UTF-8, and one with bytes that are not is in the ANSI code page, as editors read
// it; the interpreter reads such a file line by line alike.
enum class LayoutFileEncoding {
    Utf8,
    Utf8ByteOrderMark,
    Ansi,
    Utf16LittleEndian,
    Utf16BigEndian,
    // The interpreter reads nothing of it (LayoutText).
    Utf16WithoutMark,
};

struct LayoutFileLine {
    // As the interpreter's reader gets the line, without its line end: UTF-8 for a UTF-16 file,
    // the bytes of any other; the first line of a UTF-8 file with a mark begins with the mark.
    std::string text;
    // The offset of the line's first byte in the file, after a byte-order mark.
    size_t begin;
    bool hasLineEnd;
};

class LayoutFileLines {
public:
    explicit LayoutFileLines(const std::string& bytes);

    LayoutFileEncoding Encoding() const { return encoding_; }
    const std::vector<LayoutFileLine>& Lines() const { return lines_; }
    // The offset where the text begins, after a byte-order mark.
    size_t TextBegin() const { return textBegin_; }
    // The offset where the text that the interpreter reads ends: at a Ctrl-Z, or after the file's
    // last whole character.
    size_t TextEnd() const { return textEnd_; }
    // The line end that most of the file's lines have, the first of them on a tie, in the file's
    // encoding; CR LF, as Notepad writes it, when no line has one.
    const std::string& LineEnd() const { return lineEnd_; }

    // `utf8` as the file's encoding spells it. False when the encoding cannot hold it (a
    // character the ANSI code page lacks), or when the interpreter would read the bytes as
    // another text (ANSI bytes that happen to be valid UTF-8).
    bool Encode(const std::string& utf8, std::string& bytes) const;

private:
    void Split(const std::string& bytes, size_t first, size_t unitBytes);
    unsigned Unit(const std::string& bytes, size_t at) const;
    std::string LineText(const std::string& bytes, size_t begin, size_t end) const;

    LayoutFileEncoding encoding_;
    std::vector<LayoutFileLine> lines_;
    size_t textBegin_;
    size_t textEnd_;
    std::string lineEnd_;
};
