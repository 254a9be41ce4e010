// The first line of a proposal that the checker wrote: the checker replaces a file only while
// that line holds the fingerprint of the rest, so an edited proposal and every other file are
// kept.
#include "ProposalMark.h"

#include <gtest/gtest.h>

namespace {

// The part below the mark, which the fingerprint covers. It contains "Region" and ends with a line
// end; the edits further down rely on the former.
const char kRest[] = "// A layout that KiteLuaMenuCheck proposes for your scripts.\n"
                     "USEMAINMENU &Kite Lua\n"
                     ">&Beams\n"
                     "\tBeam Selected Region\n"
                     "<\n"
                     "-\n"
                     "Kite Lua...\n";

std::string Proposal(const std::string& rest) {
    // The fingerprint is computed from `rest` alone, since the mark line cannot include itself.
    return ProposalMarkLine(rest) + "\n" + rest;
}

std::string WithCrLf(const std::string& text) {
    std::string crlf;
    for (const char byte : text)
        crlf += byte == '\n' ? std::string("\r\n") : std::string(1, byte);
    return crlf;
}

// rfind() with position 0 can match only at the very start, so this is a "begins with" test. The
// mark carries no line end of its own; Proposal() adds it.
TEST(ProposalMark, NamesTheCheckerAndItsVersion) {
    const std::string line = ProposalMarkLine(kRest);
    EXPECT_EQ(line.rfind("// KiteLuaMenuCheck --propose ", 0), 0u) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos);
}

// The fingerprint must not depend on the line ends, and a proposal with nothing below its mark is
// still one.
TEST(ProposalMark, AProposalAsWrittenIsKnownWithEitherLineEnd) {
    EXPECT_TRUE(IsUnchangedProposal(Proposal(kRest)));
    EXPECT_TRUE(IsUnchangedProposal(WithCrLf(Proposal(kRest))));
    EXPECT_TRUE(IsUnchangedProposal(Proposal("")));
}

struct KeptCase {
    const char* what;
    std::string bytes;
};

TEST(ProposalMark, AnyOtherFileIsKept) {
    const std::string proposal = Proposal(kRest);
    std::string oneLetter = proposal;
    oneLetter[oneLetter.find("Region")] = 'r';
    std::string fingerprint = proposal;
    fingerprint[proposal.find('\n') - 1] ^= 1;
    const std::string version = " --propose ";
    const size_t at = proposal.find(version) + version.size();
    std::string otherVersion = proposal;
    otherVersion.replace(at, proposal.find(' ', at) - at, "9.99");
    std::string wordsAdded = proposal;
    wordsAdded.insert(proposal.find(" #"), " edited by me");
    const KeptCase cases[] = {
        {"an empty file", ""},
        {"a layout of the user's", "USEMAINMENU &Kite Lua\nBeam Selected Region\n"},
        {"one letter edited", oneLetter},
        {"a line added", proposal + "Hairpin: Create Crescendo\n"},
        {"the last line gone", proposal.substr(0, proposal.size() - 11)},
        {"the fingerprint edited", fingerprint},
        {"the version in the mark edited", otherVersion},
        {"words added to the mark", wordsAdded},
        {"the mark alone, its line end gone", proposal.substr(0, proposal.find('\n'))},
        {"saved again with a byte-order mark", "\xEF\xBB\xBF" + proposal},
        {"the mark moved below a line", "// mine\n" + proposal},
        {"a mark without a fingerprint",
         "// KiteLuaMenuCheck --propose 1.07\n" + std::string(kRest)},
    };
    for (const KeptCase& c : cases)
        EXPECT_FALSE(IsUnchangedProposal(c.bytes)) << c.what;
}

} // namespace
