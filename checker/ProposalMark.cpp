#include "ProposalMark.h"

#include "KiteLuaMenuVersion.h"

#include <cstdint>

namespace {

const char kMarkBegins[] = "// KiteLuaMenuCheck --propose ";
// A 64-bit value at 4 bits per hexadecimal digit.
const size_t kFingerprintDigits = 16;

// FNV-1a, 64 bits: quick, and any change of the text changes it but by a very rare chance.
uint64_t Fingerprint(const std::string& text) {
    uint64_t hash = 14695981039346656037u;
    for (const char byte : text) {
        // Where char is signed, a byte above 127 would be sign-extended and flip the upper bits of
        // the hash too. The cast keeps the result the same on each platform.
        hash ^= static_cast<unsigned char>(byte);
        hash *= 1099511628211u;
    }
    return hash;
}

std::string Hex(uint64_t value) {
    static const char kDigits[] = "0123456789abcdef";
    std::string hex(kFingerprintDigits, '0');
    // Filled from the last digit backwards, so leading zeros stay and the length is fixed: 0x2f
    // becomes fourteen zeros and "2f".
    for (size_t digit = kFingerprintDigits; digit-- > 0; value >>= 4)
        hex[digit] = kDigits[value & 0xF];
    return hex;
}

std::string WithLfLineEnds(const std::string& text) {
    std::string lines;
    lines.reserve(text.size());
    for (size_t position = 0; position < text.size(); ++position) {
        // Only a CR directly before an LF is dropped: "a\r\nb" becomes "a\nb", while a lone CR
        // stays and counts as a change.
        if (text[position] == '\r' && position + 1 < text.size() && text[position + 1] == '\n')
            continue;
        lines += text[position];
    }
    return lines;
}

// The fingerprint covers the mark line up to its own " #" and every line after it.
std::string MarkedFingerprint(const std::string& head, const std::string& rest) {
    return Hex(Fingerprint(head + "\n" + rest));
}

} // namespace

std::string ProposalMarkLine(const std::string& rest) {
    const std::string head = std::string(kMarkBegins) + KITELUAMENU_VERSION_TEXT;
    return head + " #" + MarkedFingerprint(head, rest);
}

bool IsUnchangedProposal(const std::string& bytes) {
    const std::string::size_type end = bytes.find('\n');
    if (end == std::string::npos)
        return false;
    std::string first = bytes.substr(0, end);
    if (!first.empty() && first.back() == '\r')
        first.pop_back();
    const std::string::size_type hash = first.rfind(" #");
    if (first.compare(0, sizeof kMarkBegins - 1, kMarkBegins) != 0 || hash == std::string::npos ||
        first.size() - hash - 2 != kFingerprintDigits)
        return false;
    return first.substr(hash + 2) ==
           MarkedFingerprint(first.substr(0, hash), WithLfLineEnds(bytes.substr(end + 1)));
}
