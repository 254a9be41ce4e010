/*
 * Forks the process, runs the callable in the child and drains its output through a pipe before
 * reaping it; any end but exit status 0 discards what was read.
 */
#include "ChildProcess.h"

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

std::string InChildProcess(const std::function<std::string()>& body) {
    int channel[2];
    if (pipe(channel) != 0)
        return std::string();
    // Text still buffered in stdio would be duplicated by the fork and could come out twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string output;
        // An exception that reaches the message loop ends Finale; here it ends the copy.
        try {
            output = body();
        } catch (...) {
            _exit(3);
        }
        for (size_t written = 0; written < output.size();) {
            const ssize_t count =
                write(channel[1], output.data() + written, output.size() - written);
            if (count <= 0)
                _exit(2);
            written += size_t(count);
        }
        _exit(0);
    }
    // While the parent kept this end open, its read loop would never see end of file.
    close(channel[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t count; (count = read(channel[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, size_t(count));
    close(channel[0]);
    // Waiting comes after reading: a child with more output than the pipe holds blocks in write
    // until it is drained.
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return std::string();
    return output;
}
