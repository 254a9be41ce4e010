// Running a piece of a test in a copy of the test process, so that a crash or an exception that
// would end Finale ends only the copy and shows as a failed run.
#pragma once

#include <functional>
#include <string>

// Runs `body` in a copy of this process and gives back what it wrote; empty unless the copy
// exited normally after writing it.
std::string InChildProcess(const std::function<std::string()>& body);
