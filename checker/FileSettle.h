// Telling when the files that a check reads have changed and are ready to be read again. An
// editor that saves may leave a file empty for a moment, write it in several steps or hold it
// locked; a check of it then would report on text that nobody wrote. A change therefore counts
// once every file looks the same on two polls in a row and each file that is there opens for
// reading.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What one poll sees of a file.
struct FileStamp {
    bool found = false;
    uint64_t size = 0;
    // In the platform's own units; only compared.
    uint64_t writeTime = 0;
    bool opens = false;
};

class FileSettle {
public:
    using Probe = std::function<FileStamp(const std::string& path)>;

    FileSettle(std::vector<std::string> paths, Probe probe);

    // The files as they are now are those of the report about to be made.
    void Reported();
    // One poll: true when the files differ from those of the last report and have settled; they
    // are then taken for the next report's.
    bool ChangedAndSettled();

private:
    std::vector<FileStamp> Poll() const;

    std::vector<std::string> paths_;
    Probe probe_;
    std::vector<FileStamp> reported_;
    // What the previous poll saw, when it differed from the last report.
    std::vector<FileStamp> candidate_;
};
