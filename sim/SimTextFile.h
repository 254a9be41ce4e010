// The C runtime's text-mode file streams opened by a UTF-16 path, as msvcrt behaves: on
// reading CR LF becomes LF and a Ctrl-Z byte ends the input (a lone CR stays), unless the input
// is opened in binary mode, which gives every byte as it is; on writing LF becomes CR LF, unless
// the output is opened in binary mode, which writes every byte as it is. Paths are
// Windows paths, mapped onto this machine as Wine maps them. A failed open sets errno, and the last
// error when Windows refused the name or the sharing. An open stream shares its file for reading
// and writing, not for deletion.
#pragma once

#include "windows.h"

#include <istream>
#include <memory>
#include <ostream>
#include <streambuf>

namespace SimTextFile {

class Input : public std::istream {
public:
    Input();
    explicit Input(LPCWSTR windowsPath, std::ios_base::openmode mode = std::ios_base::in);
    ~Input() override;
    void open(LPCWSTR windowsPath, std::ios_base::openmode mode = std::ios_base::in);
    bool is_open() const;
    void close();

private:
    std::unique_ptr<std::streambuf> buffer_;
};

class Output : public std::ostream {
public:
    Output();
    explicit Output(LPCWSTR windowsPath, std::ios_base::openmode mode = std::ios_base::out);
    ~Output() override;
    void open(LPCWSTR windowsPath, std::ios_base::openmode mode = std::ios_base::out);
    bool is_open() const;
    // Flushes and closes; a failed flush or close sets failbit and errno, as msvcrt's does.
    void close();

private:
    std::unique_ptr<std::streambuf> buffer_;
};

} // namespace SimTextFile
