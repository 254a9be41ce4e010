// msvcrt's text-mode file streams over this machine's files. Reading turns CR LF into LF, keeps
// a lone CR and stops at Ctrl-Z, unless the stream was opened in binary mode, which reads every
// byte as it is; writing turns every LF into CR LF. Each open, and each write
// that reaches the file, can be made to fail.
#include "SimTextFile.h"
#include "SimInternal.h"

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace SimTextFile {

namespace {

// msvcrt's stream buffer.
const size_t kBufferSize = 4096;
const int kCtrlZ = 0x1A;

// errno as msvcrt sets it when Windows refuses to open a file.
int CrtOpenError(int hostError) {
    switch (hostError) {
    case ENOENT:
    case ENOTDIR:
        return ENOENT;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        return EACCES;
    default:
        return hostError;
    }
}

// errno as msvcrt sets it for a path that Windows refused before looking for the file: one too
// long is not found, a name that holds a refused character is an invalid argument.
int CrtPathError(DWORD win32Error) {
    return win32Error == ERROR_PATH_NOT_FOUND ? ENOENT : EINVAL;
}

// msvcrt opens every stream with sharing for reading and writing.
const DWORD kStreamSharing = FILE_SHARE_READ | FILE_SHARE_WRITE;

// A descriptor for the file, or -1 with errno set (and the last error, for a name Windows
// refuses or another handle's sharing), and this machine's path of the file. A folder is never
// opened as a file.
int OpenFile(LPCWSTR windowsPath, int flags, DWORD access, std::string& path) {
    if (SimWin::ShouldFail(SimWin::Api::FileOpen)) {
        errno = EACCES;
        return -1;
    }
    if (!SimWin::FileCallPath(windowsPath, path)) {
        errno = CrtPathError(GetLastError());
        return -1;
    }
    struct stat existing;
    const bool makesFile = (flags & O_CREAT) && stat(path.c_str(), &existing) != 0;
    if (((access & GENERIC_WRITE) && SimWin::IsReadOnlyFile(path)) ||
        (makesFile && SimWin::IsInReadOnlyFolder(path))) {
        SetLastError(ERROR_ACCESS_DENIED);
        errno = EACCES;
        return -1;
    }
    if (const DWORD conflict = SimWin::ShareConflict(path, access, kStreamSharing)) {
        SetLastError(conflict);
        errno = EACCES;
        return -1;
    }
    const int file = open(path.c_str(), flags | O_CLOEXEC, 0666);
    if (file < 0) {
        errno = CrtOpenError(errno);
        return -1;
    }
    struct stat info;
    if (fstat(file, &info) == 0 && S_ISDIR(info.st_mode)) {
        close(file);
        errno = EACCES;
        return -1;
    }
    return file;
}

// The stream's place among the handles open on files, for as long as it is open.
class SharedOpen {
public:
    void Take(const std::string& hostPath, DWORD access) {
        number_ = SimWin::RegisterOpenFile(hostPath, access, kStreamSharing);
    }
    void Release() {
        if (number_ != 0)
            SimWin::UnregisterOpenFile(number_);
        number_ = 0;
    }

private:
    uintptr_t number_ = 0;
};

class TextReadBuffer : public std::streambuf {
public:
    ~TextReadBuffer() override { Close(); }

    bool IsOpen() const { return file_ >= 0; }

    bool Open(LPCWSTR windowsPath, bool binary) {
        if (IsOpen())
            return false;
        std::string path;
        file_ = OpenFile(windowsPath, O_RDONLY, GENERIC_READ, path);
        if (IsOpen())
            shared_.Take(path, GENERIC_READ);
        binary_ = binary;
        ended_ = false;
        rawNext_ = rawEnd_ = 0;
        setg(text_, text_, text_);
        return IsOpen();
    }

    bool Close() {
        if (!IsOpen())
            return false;
        const bool closed = close(file_) == 0;
        file_ = -1;
        shared_.Release();
        setg(text_, text_, text_);
        return closed;
    }

protected:
    // In binary mode a large read goes to the file at once, as the C runtime's does past its
    // buffer.
    std::streamsize xsgetn(char* destination, std::streamsize wanted) override {
        if (!binary_)
            return std::streambuf::xsgetn(destination, wanted);
        std::streamsize got = 0;
        const std::streamsize buffered = std::min<std::streamsize>(egptr() - gptr(), wanted);
        std::memcpy(destination, gptr(), static_cast<size_t>(buffered));
        gbump(static_cast<int>(buffered));
        got += buffered;
        const size_t rawLeft = rawEnd_ - rawNext_;
        const size_t fromRaw = std::min<size_t>(rawLeft, static_cast<size_t>(wanted - got));
        std::memcpy(destination + got, raw_ + rawNext_, fromRaw);
        rawNext_ += fromRaw;
        got += static_cast<std::streamsize>(fromRaw);
        while (got < wanted && !ended_ && IsOpen()) {
            const ssize_t count = read(file_, destination + got, static_cast<size_t>(wanted - got));
            if (count <= 0) {
                ended_ = true;
                break;
            }
            got += count;
        }
        return got;
    }

    // In binary mode the bytes are the file's as they come, without a pass over each.
    int_type underflow() override {
        if (binary_) {
            if (ended_ || (rawNext_ == rawEnd_ && !FillRaw())) {
                ended_ = true;
                setg(text_, text_, text_);
                return traits_type::eof();
            }
            std::memcpy(text_, raw_ + rawNext_, rawEnd_ - rawNext_);
            setg(text_, text_, text_ + (rawEnd_ - rawNext_));
            rawNext_ = rawEnd_;
            return traits_type::to_int_type(text_[0]);
        }
        size_t count = 0;
        while (count < kBufferSize && !ended_) {
            const int byte = NextRawByte();
            if (byte < 0 || (byte == kCtrlZ && !binary_)) {
                ended_ = true;
                break;
            }
            if (byte == '\r' && !binary_ && PeekRawByte() == '\n')
                continue;
            text_[count++] = static_cast<char>(byte);
        }
        setg(text_, text_, text_ + count);
        return count == 0 ? traits_type::eof() : traits_type::to_int_type(text_[0]);
    }

private:
    // The next byte of the file without taking it, or -1 at its end.
    int PeekRawByte() {
        if (rawNext_ == rawEnd_ && !FillRaw())
            return -1;
        return static_cast<unsigned char>(raw_[rawNext_]);
    }

    int NextRawByte() {
        const int byte = PeekRawByte();
        if (byte >= 0)
            ++rawNext_;
        return byte;
    }

    bool FillRaw() {
        const ssize_t got = IsOpen() ? read(file_, raw_, sizeof raw_) : 0;
        rawNext_ = 0;
        rawEnd_ = got > 0 ? size_t(got) : 0;
        return rawEnd_ > 0;
    }

    int file_ = -1;
    SharedOpen shared_;
    bool binary_ = false;
    bool ended_ = false;
    char raw_[kBufferSize];
    size_t rawNext_ = 0;
    size_t rawEnd_ = 0;
    char text_[kBufferSize];
};

class TextWriteBuffer : public std::streambuf {
public:
    TextWriteBuffer() { setp(text_, text_ + kBufferSize); }
    ~TextWriteBuffer() override { Close(); }

    bool IsOpen() const { return file_ >= 0; }

    bool Open(LPCWSTR windowsPath, bool binary) {
        if (IsOpen())
            return false;
        std::string path;
        file_ = OpenFile(windowsPath, O_WRONLY | O_CREAT | O_TRUNC, GENERIC_WRITE, path);
        if (IsOpen())
            shared_.Take(path, GENERIC_WRITE);
        binary_ = binary;
        failed_ = false;
        setp(text_, text_ + kBufferSize);
        return IsOpen();
    }

    // False when the last write or the close fails, or when any earlier write failed.
    bool Close() {
        if (!IsOpen())
            return false;
        const bool flushed = Flush();
        const bool closed = close(file_) == 0;
        file_ = -1;
        shared_.Release();
        return flushed && closed;
    }

protected:
    int_type overflow(int_type character) override {
        if (!Flush())
            return traits_type::eof();
        if (traits_type::eq_int_type(character, traits_type::eof()))
            return traits_type::not_eof(character);
        *pptr() = traits_type::to_char_type(character);
        pbump(1);
        return character;
    }

    int sync() override { return Flush() ? 0 : -1; }

private:
    // Writes out what the stream holds; what a failed write held is lost, as in msvcrt.
    bool Flush() {
        if (!IsOpen())
            return false;
        const std::string bytes = Translated();
        setp(text_, text_ + kBufferSize);
        if (!bytes.empty() && !WriteAll(bytes))
            failed_ = true;
        return !failed_;
    }

    std::string Translated() const {
        if (binary_)
            return std::string(pbase(), pptr());
        std::string bytes;
        bytes.reserve(2 * static_cast<size_t>(pptr() - pbase()));
        for (const char* next = pbase(); next != pptr(); ++next) {
            if (*next == '\n')
                bytes += '\r';
            bytes += *next;
        }
        return bytes;
    }

    bool WriteAll(const std::string& bytes) {
        if (SimWin::ShouldFail(SimWin::Api::FileWrite)) {
            errno = ENOSPC;
            return false;
        }
        size_t written = 0;
        while (written < bytes.size()) {
            const ssize_t count = write(file_, bytes.data() + written, bytes.size() - written);
            if (count < 0 && errno != EINTR)
                return false;
            if (count > 0)
                written += size_t(count);
        }
        return true;
    }

    int file_ = -1;
    SharedOpen shared_;
    bool binary_ = false;
    bool failed_ = false;
    char text_[kBufferSize];
};

TextReadBuffer& ReadBuffer(const std::unique_ptr<std::streambuf>& buffer) {
    return static_cast<TextReadBuffer&>(*buffer);
}

TextWriteBuffer& WriteBuffer(const std::unique_ptr<std::streambuf>& buffer) {
    return static_cast<TextWriteBuffer&>(*buffer);
}

} // namespace

Input::Input() : std::istream(nullptr), buffer_(std::make_unique<TextReadBuffer>()) {
    rdbuf(buffer_.get());
}

Input::Input(LPCWSTR windowsPath, std::ios_base::openmode mode) : Input() {
    open(windowsPath, mode);
}

Input::~Input() = default;

void Input::open(LPCWSTR windowsPath, std::ios_base::openmode mode) {
    if (ReadBuffer(buffer_).Open(windowsPath, (mode & std::ios_base::binary) != 0))
        clear();
    else
        setstate(failbit);
}

bool Input::is_open() const {
    return ReadBuffer(buffer_).IsOpen();
}

void Input::close() {
    if (!ReadBuffer(buffer_).Close())
        setstate(failbit);
}

Output::Output() : std::ostream(nullptr), buffer_(std::make_unique<TextWriteBuffer>()) {
    rdbuf(buffer_.get());
}

Output::Output(LPCWSTR windowsPath, std::ios_base::openmode mode) : Output() {
    open(windowsPath, mode);
}

Output::~Output() = default;

void Output::open(LPCWSTR windowsPath, std::ios_base::openmode mode) {
    if (WriteBuffer(buffer_).Open(windowsPath, (mode & std::ios_base::binary) != 0))
        clear();
    else
        setstate(failbit);
}

bool Output::is_open() const {
    return WriteBuffer(buffer_).IsOpen();
}

void Output::close() {
    if (!WriteBuffer(buffer_).Close())
        setstate(failbit);
}

} // namespace SimTextFile
