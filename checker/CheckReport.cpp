#include "CheckReport.h"

#include <algorithm>

std::string FileLine(const std::string& file, uint64_t line) {
    return line == 0 ? file : file + ":" + std::to_string(line);
}

std::string Counted(uint64_t count, const char* singular, const char* plural) {
    return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

void CheckReport::AddFinding(const std::string& file, uint64_t line, const std::string& text) {
    Add(Entry{Kind::Finding, file, line, text, {}});
}

void CheckReport::AddNote(const std::string& file, uint64_t line, const std::string& text) {
    Add(Entry{Kind::Note, file, line, text, {}});
}

size_t CheckReport::Count(Kind kind) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [kind](const Entry& e) { return e.kind == kind; }));
}

std::string CheckReport::Text() const {
    std::string out;
    for (const Entry& entry : entries_) {
        out += FileLine(entry.file, entry.line);
        out += entry.kind == Kind::Note ? ": note: " : ": ";
        out += entry.text + "\n";
        for (const std::string& detail : entry.details)
            out += "  " + detail + "\n";
    }
    return out;
}

std::string CheckReport::Summary() const {
    const size_t findings = Count(Kind::Finding);
    const size_t notes = Count(Kind::Note);
    // Zero findings are still worded when notes follow: 0 findings and 2 notes give "No findings,
    // 2 notes."
    std::string summary = findings == 0 ? "No findings" : Counted(findings, "finding", "findings");
    if (notes > 0)
        summary += ", " + Counted(notes, "note", "notes");
    return summary + ".\n";
}
