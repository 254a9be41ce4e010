// The fields of a result that a copy of the test process (InChildProcess) sends back, written
// and read in the same order: each is its length, a colon and its bytes.
#pragma once

#include <optional>
#include <string>

class ChildRecord {
public:
    explicit ChildRecord(std::string text = std::string()) : text_(std::move(text)) {}
    const std::string& Text() const { return text_; }

    void Put(const std::string& field);
    void Put(int value);
    void Put(const std::u16string& field);
    void Put(const std::optional<std::string>& field);

    // Each reads the next field; false once the text holds no more whole fields.
    bool Take(std::string& field);
    bool Take(int& value);
    bool Take(std::u16string& field);
    bool Take(std::optional<std::string>& field);

private:
    std::string text_;
    size_t next_ = 0;
};
