#include "WatchLoop.h"

#include "BesideLayout.h"
#include "CheckerPlatform.h"
#include "FileSettle.h"
#include "ScriptsSource.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace {

// Short enough that a saved file shows at once, long enough that a writer's steps fall
// between two polls.
const unsigned kPollMilliseconds = 200;

std::string TimeOfDay() {
    const std::time_t now = std::time(nullptr);
    char text[16] = "";
    if (const std::tm* local = std::localtime(&now))
        std::strftime(text, sizeof text, "%H:%M:%S", local);
    return text;
}

// The layout and the scripts' file, or, while none is found, the two places where it may come.
std::string WatchedNames(const CheckOptions& options) {
    const ScriptsSource source = FindScriptsSource(options);
    if (source.found == ScriptsSource::Found::Nowhere)
        return options.layoutPath + ", " + BesideLayout(options.layoutPath, kTemplateName) +
               " and " + kScriptsListName;
    if (source.name == options.layoutPath)
        return options.layoutPath;
    return options.layoutPath + " and " + source.name;
}

std::string ClockLine(const CheckOptions& options) {
    std::string line = "Checked at " + TimeOfDay() + "; watching " + WatchedNames(options);
    line += " for changes (";
    line += options.show ? "close the window or press Ctrl+C to end" : "Ctrl+C ends";
    return line + ").\n";
}

void Write(const std::string& text) {
    CheckerPlatform::Write(stdout, text);
}

} // namespace

int WatchLoop(const CheckOptions& options, const std::function<int()>& report) {
    std::vector<std::string> watched = ScriptsPaths(options);
    watched.insert(watched.begin(), options.layoutPath);
    FileSettle files(watched, CheckerPlatform::StampFile);
    unsigned reports = 0;
    int status = 0;
    const auto reportOnce = [&] {
        if (options.watch)
            CheckerPlatform::ClearConsole();
        status = report();
        ++reports;
        if (options.watch)
            Write(ClockLine(options));
        return options.testReports == 0 || reports < options.testReports;
    };

    files.Reported();
    if (!reportOnce())
        return status;
    // A preview alone has nothing to show when the check could not be made.
    if (!options.watch && status == 2)
        return status;
    CheckerPlatform::RunTicks(kPollMilliseconds, [&] {
        if (!options.watch || !files.ChangedAndSettled())
            return true;
        return reportOnce();
    });
    return status;
}
