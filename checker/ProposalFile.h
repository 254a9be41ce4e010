// KiteLuaMenuLayout.proposed.txt beside the layout: where --propose writes its proposal. The
// checker replaces only its own earlier proposal, unchanged since it wrote it (ProposalMark);
// any other file of that name, an edited proposal among them, stays as it is. The file is
// written whole or not at all (AllOrNothingFile), as UTF-8 with CR LF line ends.
#pragma once

#include <string>

extern const char kProposalName[];

struct ProposalWritten {
    bool written = false;
    // An earlier proposal was there and was replaced.
    bool replaced = false;
    // Why nothing was written, when nothing was.
    std::string error;
};

// `path` as the command line names files; `text`: the proposal, with LF line ends.
ProposalWritten WriteProposal(const std::string& path, const std::string& text);
