// The text of a layout file as the interpreter reads it, from the file's bytes, however an
// editor saved it: UTF-8 with or without a byte-order mark, the ANSI code page, or UTF-16 with
// a byte-order mark (Notepad's "Unicode" and "Unicode big endian"). A UTF-16 file must be read
// as bytes: the C runtime's text mode would end the input at a 0x1A byte inside a character and
// join the bytes 0D 0A of two characters. Both the plug-in and the checker read the layout
// through here, so that the checker checks what the plug-in reads.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// What the start of a layout file showed of its encoding.
enum class LayoutEncoding {
    // No byte-order mark: UTF-8 or the ANSI code page, which the reader tells apart piece by
    // piece; the bytes are kept as they are.
    Unmarked,
    // A UTF-8 byte-order mark, kept at the start of the text for the reader to pass over.
    Utf8ByteOrderMark,
    // UTF-16 after the mark FF FE, or FE FF; given as UTF-8, without the mark.
    Utf16LittleEndian,
    Utf16BigEndian,
    // No mark, but NUL bytes between the characters, as UTF-16 saved without one. Read as bytes,
    // its lines would name scripts by their first letter; nothing of it is read.
    Utf16WithoutMark,
};

// Where one line of the text stands in the file's bytes, so that a tool can put new lines between
// the file's own and keep every byte of it.
struct LayoutLinePlace {
    // The offset of its first byte; for the first line, after a byte-order mark.
    size_t begin;
    // Where its line end begins, after its last byte.
    size_t end;
    // Where the next line begins, after its line end; `end` for a last line without one.
    size_t next;
};

struct LayoutText {
    LayoutEncoding encoding = LayoutEncoding::Unmarked;
    // Narrow text whose lines each end in LF: CR LF, a lone CR and LF all end a line, and a
    // Ctrl-Z (0x1A, or U+001A in UTF-16) ends the text, as the C runtime's text mode ends it.
    std::string lines;
    // One for each line of `lines`, in order.
    std::vector<LayoutLinePlace> places;
    // Where the text begins, after a byte-order mark, and where it ends: at a Ctrl-Z, or after
    // the file's last whole character.
    size_t textBegin = 0;
    size_t textEnd = 0;
};

// The text of a file that holds `bytes`.
LayoutText DecodeLayoutText(const std::string& bytes);
// The narrow text of a file that holds `bytes`, decoded as DecodeLayoutText decodes it (UTF-16
// given as UTF-8 without its mark, any other file's bytes as they stand, nothing of a file that
// looks like UTF-16 without a mark), but with its line ends and Ctrl-Z bytes left as they are,
// for a file format with line rules of its own; `encoding` says what its start showed.
std::string DecodeTextEncoding(const std::string& bytes, LayoutEncoding& encoding);
// The bytes of the file at `path` (UTF-16); false when it cannot be opened or read to its end.
bool ReadLayoutBytes(const unsigned short* path, std::string& bytes);
// The text of the file at `path` (UTF-16); false when it cannot be opened. A read that fails
// part of the way gives what was read before it.
bool ReadLayoutText(const unsigned short* path, LayoutText& text);
