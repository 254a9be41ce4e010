// The first line of a proposed layout that KiteLuaMenuCheck wrote. It names the program that
// wrote the file and holds a fingerprint of the line itself and of every line after it, so that
// the checker knows a file as its own proposal only while nobody has changed any of it but its
// line ends: an edited proposal, or any other file under the proposal's name, no longer matches
// and is never replaced. A file that happens
// to begin like it would need the fingerprint of its own remaining bytes too, which no editor
// writes by chance.
#pragma once

#include <string>

// "// KiteLuaMenuCheck --propose VERSION #FINGERPRINT" for a proposal whose lines after this
// one are `rest` (LF line ends), without a line end of its own.
std::string ProposalMarkLine(const std::string& rest);

// True when the file's bytes begin with a mark line (of any version) whose fingerprint is that
// of the mark before it and of the lines after it, read with CR LF as LF, as a text-mode file
// holds them.
bool IsUnchangedProposal(const std::string& bytes);
