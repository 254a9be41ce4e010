/*
 * Compares each poll of the files with the stamps of the last report and of the previous poll;
 * until Reported sets the former, any listed file counts as changed.
 */
#include "FileSettle.h"

#include <utility>

namespace {

// Whether a file opens does not make it another file: a lock alone is no change.
bool SameFile(const FileStamp& a, const FileStamp& b) {
    return a.found == b.found && a.size == b.size && a.writeTime == b.writeTime;
}

bool SameFiles(const std::vector<FileStamp>& a, const std::vector<FileStamp>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t index = 0; index < a.size(); ++index) {
        if (!SameFile(a[index], b[index]))
            return false;
    }
    return true;
}

bool AllOpen(const std::vector<FileStamp>& stamps) {
    for (const FileStamp& stamp : stamps) {
        // A missing file does not hold things up, so a deletion can settle too.
        if (stamp.found && !stamp.opens)
            return false;
    }
    return true;
}

} // namespace

FileSettle::FileSettle(std::vector<std::string> paths, Probe probe)
    : paths_(std::move(paths)), probe_(std::move(probe)) {}

void FileSettle::Reported() {
    reported_ = Poll();
    candidate_.clear();
}

bool FileSettle::ChangedAndSettled() {
    std::vector<FileStamp> now = Poll();
    if (SameFiles(now, reported_)) {
        candidate_.clear();
        return false;
    }
    // With A reported, polls of B, C, C return false, false, then true if all open: each new state
    // restarts the wait.
    if (candidate_.empty() || !SameFiles(now, candidate_)) {
        candidate_ = std::move(now);
        return false;
    }
    // The candidate is kept while a file is locked, so the first unchanged poll that finds all
    // open succeeds.
    if (!AllOpen(now))
        return false;
    reported_ = std::move(now);
    candidate_.clear();
    return true;
}

std::vector<FileStamp> FileSettle::Poll() const {
    std::vector<FileStamp> stamps;
    for (const std::string& path : paths_)
        stamps.push_back(probe_(path));
    return stamps;
}
