// A layout file's bytes with the lines that the interpreter reads in them, as LayoutText decodes
// them, each with the place of its bytes in the file, so that new lines can be put between them
// while every byte of the file stays as it was; and new lines spelled as the file spells its own,
// in its encoding and with its line end.
#pragma once

#include "LayoutText.h"

#include <cstddef>
#include <string>
#include <vector>

class LayoutFileLines {
public:
    explicit LayoutFileLines(const std::string& bytes);

    LayoutEncoding Encoding() const { return text_.encoding; }
    // A file without a byte-order mark whose bytes are not all valid UTF-8 is in the ANSI code
    // page, as editors read it; the interpreter reads such a file line by line alike.
    bool Ansi() const { return ansi_; }
    // As the interpreter's reader gets each line, without its line end: UTF-8 for a UTF-16 file,
    // the bytes of any other; the first line of a UTF-8 file with a mark begins with the mark.
    const std::vector<std::string>& Lines() const { return lines_; }
    const std::vector<LayoutLinePlace>& Places() const { return text_.places; }
    size_t TextBegin() const { return text_.textBegin; }
    size_t TextEnd() const { return text_.textEnd; }
    // Whether the last line has a line end of its own.
    bool EndsWithLineEnd() const;
    // The line end that most of the file's lines have, the first of them on a tie, in the file's
    // encoding; CR LF, as Notepad writes it, when no line has one.
    const std::string& LineEnd() const { return lineEnd_; }

    // `utf8` as the file's encoding spells it. False when the encoding cannot hold it (a
    // character the ANSI code page lacks, or any text of a file that is read as nothing), or when
    // the interpreter would read the bytes as another text (ANSI bytes that happen to be valid
    // UTF-8).
    bool Encode(const std::string& utf8, std::string& bytes) const;

private:
    void LearnLineEnd(const std::string& bytes);

    const LayoutText text_;
    bool ansi_;
    std::vector<std::string> lines_;
    std::string lineEnd_;
};
