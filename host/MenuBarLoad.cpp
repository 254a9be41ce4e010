#include "MenuBarLoad.h"

#include "HostOutput.h"
#include "MenuBar.h"
#include "MenuFile.h"

#include <vector>

HMENU LoadMenuBar(const std::string& name, const std::string& content, int& status) {
    std::vector<MenuFileLine> items;
    MenuFileError error;
    if (!ParseMenuFile(content, items, error)) {
        status =
            HostOutput::Fail(2, name + ":" + std::to_string(error.line) + ": " + error.message);
        return nullptr;
    }
    int failedLine = 0;
    const HMENU bar = BuildMenuBar(items, failedLine);
    if (!bar)
        status = HostOutput::Fail(1, name + ":" + std::to_string(failedLine) +
                                         ": the platform refused to make this item");
    return bar;
}
