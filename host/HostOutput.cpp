/*
 * Writes strings by byte count and flushes after each one, so menu text cannot wait in a buffer
 * while later event lines reach the other stream.
 */
#include "HostOutput.h"

#include <cstdio>

namespace HostOutput {

namespace {

void Write(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

} // namespace

void WriteMenu(const std::string& text) {
    Write(stdout, text);
}

void WriteEvent(const std::string& line) {
    Write(stderr, line);
}

int Fail(int status, const std::string& message) {
    Write(stderr, "menuhost: " + message + "\n");
    return status;
}

} // namespace HostOutput
