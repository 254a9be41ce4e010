// Where the host's lines go: the printed menu bar to standard output, events and errors to
// standard error, each written out at once so that the order of events is kept.
#pragma once

#include <string>

namespace HostOutput {

void WriteMenu(const std::string& text);
void WriteEvent(const std::string& line);
// Writes "menuhost: MESSAGE" and returns `status`, the exit status to end with.
int Fail(int status, const std::string& message);

} // namespace HostOutput
