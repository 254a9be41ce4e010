// The host's menu bar from the bytes of its menu file, with the host's errors for a file that
// is malformed.
#pragma once

#include "FinPIPlatform.h"

#include <string>

// Null after writing "menuhost: NAME:LINE: ..." to standard error; `status` is then the exit
// status to end with.
HMENU LoadMenuBar(const std::string& name, const std::string& content, int& status);
