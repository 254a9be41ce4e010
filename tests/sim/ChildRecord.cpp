/*
 * Flattens each value to a byte string and appends it to text_; the other overloads of Put and
 * Take go through the std::string ones, and next_ marks where reading goes on.
 */
#include "ChildRecord.h"

#include <cstdlib>

void ChildRecord::Put(const std::string& field) {
    // "a:b" becomes "3:a:b": the length, not a delimiter, ends a field, so its bytes may include
    // colons, newlines or zeros.
    text_ += std::to_string(field.size()) + ':' + field;
}

void ChildRecord::Put(int value) {
    Put(std::to_string(value));
}

void ChildRecord::Put(const std::u16string& field) {
    Put(std::string(reinterpret_cast<const char*>(field.data()), 2 * field.size()));
}

// Two fields in either case: an absent value gives "1:00:", a present empty one "1:10:".
void ChildRecord::Put(const std::optional<std::string>& field) {
    Put(field ? 1 : 0);
    Put(field.value_or(std::string()));
}

bool ChildRecord::Take(std::string& field) {
    const size_t colon = text_.find(':', next_);
    if (colon == std::string::npos)
        return false;
    const size_t size = std::strtoul(text_.c_str() + next_, nullptr, 10);
    // A field cut short leaves next_ and the caller's string untouched.
    if (colon + 1 + size > text_.size())
        return false;
    field = text_.substr(colon + 1, size);
    next_ = colon + 1 + size;
    return true;
}

bool ChildRecord::Take(int& value) {
    std::string field;
    if (!Take(field))
        return false;
    value = std::atoi(field.c_str());
    return true;
}

bool ChildRecord::Take(std::u16string& field) {
    std::string bytes;
    if (!Take(bytes))
        return false;
    field.assign(reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / 2);
    return true;
}

bool ChildRecord::Take(std::optional<std::string>& field) {
    int present = 0;
    std::string bytes;
    // If only the second read fails, the presence flag has already been consumed.
    if (!Take(present) || !Take(bytes))
        return false;
    field = present ? std::optional<std::string>(bytes) : std::nullopt;
    return true;
}
