/*
 * Writes a proposal to disk, but only over nothing or over an earlier proposal that still matches
 * its own mark. WriteProposal first looks at what is at the path, then writes through
 * AllOrNothingFile and counts the proposal as written only once Commit succeeds. Each refusal
 * comes back as an outcome with an error text instead of an exception.
 */
#include "ProposalFile.h"

#include "AllOrNothingFile.h"
#include "CheckerPlatform.h"
#include "ProposalMark.h"

#include <cstring>

const char kProposalName[] = "KiteLuaMenuLayout.proposed.txt";

namespace {

// Starts from a fresh outcome, so a refusal reports both written and replaced as false, even when
// an earlier proposal was there to be replaced.
ProposalWritten Refused(const std::string& error) {
    ProposalWritten outcome;
    outcome.error = error;
    return outcome;
}

// The earlier proposal, when there was one, stays whole.
std::string WriteFailure(const std::string& path, const AllOrNothingFile& file, bool replacing) {
    // A file in use gets wording of its own, other failures the system's text. The error number
    // follows in either case.
    const std::string reason = file.FileInUse() ? "the file is in use by another program"
                                                : std::strerror(file.ErrorNumber());
    return path + ": cannot write the proposal: " + reason + " (" +
           std::to_string(file.ErrorNumber()) + "); " +
           (replacing ? "the earlier proposal stays as it was" : "nothing was written");
}

} // namespace

ProposalWritten WriteProposal(const std::string& path, const std::string& text) {
    ProposalWritten outcome;
    if (CheckerPlatform::StampFile(path).found) {
        std::string bytes;
        // A file that cannot be read cannot be checked for the mark either, so it is treated as
        // somebody else's and kept.
        if (!CheckerPlatform::ReadWholeFile(path, bytes))
            return Refused(path + " is there and cannot be read, so it may be no proposal of "
                                  "KiteLuaMenuCheck: it stays as it is");
        if (!IsUnchangedProposal(bytes))
            return Refused(path + " is there and is not a proposal that KiteLuaMenuCheck wrote, "
                                  "or was changed since: it stays as it is. Rename or delete it "
                                  "to have a new proposal written");
        // Set before the write, because the failure message needs it to say whether an earlier
        // proposal remains.
        outcome.replaced = true;
    }
    AllOrNothingFile file(CheckerPlatform::TextFilePath(path).GetText());
    if (file.Open()) {
        file.Write(text);
        if (file.Commit()) {
            outcome.written = true;
            return outcome;
        }
    }
    // Reached when either Open or Commit fails. The message is built while the file object still
    // exists, as it supplies the error.
    return Refused(WriteFailure(path, file, outcome.replaced));
}
