// KiteLuaMenuCheck --watch and --show: the first report, and then, when watching, a new report
// on each change of the layout or of the menu source it is checked against, until the user
// ends the checker or closes the preview window.
#pragma once

#include "CheckOptions.h"

#include <functional>

// `report` checks the layout once, prints the tree and the findings and returns the exit
// status of that check. Returns the status of the last report.
int WatchLoop(const CheckOptions& options, const std::function<int()>& report);
