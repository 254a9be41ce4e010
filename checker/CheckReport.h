// What one check tells the layout's author, as lines of "FILE:LINE: text". A finding is a fault
// to fix: a line that does nothing, or something other than it seems to say; findings decide
// the exit status. A note is worth knowing but asks for no change, or is about something the
// author may want as it is (where the scripts that no line places stay, a title that begins
// with a space); it is printed with "note: " before its text and is not counted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CheckReport {
public:
    enum class Kind { Finding, Note };

    struct Entry {
        Kind kind;
        std::string file;
        // 0: about the file as a whole.
        uint64_t line;
        std::string text;
        // Printed under the entry, one a line, indented: what a note lists.
        std::vector<std::string> details;
    };

    void Add(const Entry& entry) { entries_.push_back(entry); }
    void AddFinding(const std::string& file, uint64_t line, const std::string& text);
    void AddNote(const std::string& file, uint64_t line, const std::string& text);

    const std::vector<Entry>& Entries() const { return entries_; }
    size_t Count(Kind kind) const;
    // Every entry in the order it was added.
    std::string Text() const;
    // "No findings.", "1 finding.", "3 findings, 2 notes."
    std::string Summary() const;

private:
    std::vector<Entry> entries_;
};

// Where an entry is: "FILE:LINE", or "FILE" alone for line 0, the file as a whole.
std::string FileLine(const std::string& file, uint64_t line);

// A count in the report's words: "1 finding", "3 findings".
std::string Counted(uint64_t count, const char* singular, const char* plural);
