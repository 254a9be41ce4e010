/*
 * Cuts off the comment before trimming, so that blanks in front of the "//" go too.
 */
#include "TrimLayoutLine.h"

namespace {

const char kWhitespace[] = " \t\n\v\f\r";

} // namespace

void KiteLuaMenu::TrimLayoutLine(std::string& line) {
    const std::string::size_type comment = line.find("//");
    if (comment != std::string::npos)
        line.erase(comment);

    const std::string::size_type first = line.find_first_not_of(kWhitespace);
    if (first == std::string::npos) {
        line.clear();
        return;
    }
    const std::string::size_type last = line.find_last_not_of(kWhitespace);
    // The end goes first, since erasing the front would shift the index in last.
    line.erase(last + 1);
    line.erase(0, first);
}
