// The C runtime's narrow text-mode file streams, as msvcrt behaves: on reading CR LF becomes LF
// and a Ctrl-Z byte ends the input (a lone CR stays); on writing LF becomes CR LF. Paths are
// Windows paths, mapped onto this machine as Wine maps them. A failed open sets errno.
#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <streambuf>

namespace SimTextFile {

class Input : public std::istream {
public:
    Input();
    explicit Input(const char* windowsPath);
    ~Input() override;
    void open(const char* windowsPath);
    bool is_open() const;
    void close();

private:
    std::unique_ptr<std::streambuf> buffer_;
};

class Output : public std::ostream {
public:
    Output();
    explicit Output(const char* windowsPath);
    ~Output() override;
    void open(const char* windowsPath);
    bool is_open() const;
    // Flushes and closes; a failed flush or close sets failbit and errno, as msvcrt's does.
    void close();

private:
    std::unique_ptr<std::streambuf> buffer_;
};

} // namespace SimTextFile
