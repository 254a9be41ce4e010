#include "UpdateCommand.h"

#include "AllOrNothingFile.h"
#include "CheckReport.h"
#include "FinPIVarStringUtf16.h"
#include "LayoutRecord.h"
#include "LayoutText.h"
#include "LayoutUpdate.h"
#include "MenuText.h"
#include "RunLayoutCheck.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

// This suffix serves the messages only; RunUpdateCommand appends its own u".bak" to the path, so a
// change here must be made there too.
const char kBackupSuffix[] = ".bak";

namespace {

// One run of a layout's bytes on a fresh bar of the scripts: the check's findings, the levels
// the interpreter read, and the scripts.
struct LayoutRun {
    CheckReport report;
    LayoutRecord record;
    LayoutRunScripts scripts;
};

bool RunOnFreshBar(const ScriptsBar& bar, const std::string& bytes, const std::string& name,
                   LayoutRun& run) {
    const HWND window = bar.make();
    if (!window)
        return false;
    std::istringstream lines(DecodeLayoutText(bytes).lines);
    RunLayoutCheck(window, lines, name, false, run.report, &run.scripts, &run.record);
    bar.destroy(window);
    return true;
}

// The script each item line took, by the line's number.
std::map<uint64_t, UINT> TakenByLine(const LayoutRecord& record) {
    std::map<uint64_t, UINT> taken;
    for (const RecordedLevel& level : record.Levels()) {
        for (const RecordedLine& line : level.lines) {
            if (line.kind == RecordedLine::Kind::Item)
                taken[line.number] = line.id;
        }
    }
    return taken;
}

std::string At(const std::string& name, uint64_t line) {
    return FileLine(name, line) + ": ";
}

// What the updated layout does that the update did not mean, empty for nothing: an added line
// that does not take its script, a line of the file that no longer takes the script it took
// (or the one it takes back), a finding of the check that the old layout did not have.
std::string Unmeant(const LayoutUpdate& update, const LayoutRun& before, const LayoutRun& after,
                    const std::string& name) {
    const std::map<uint64_t, UINT> taken = TakenByLine(after.record);
    const auto takes = [&taken](uint64_t line, UINT id) {
        const auto found = taken.find(line);
        return found != taken.end() && found->second == id;
    };
    for (const AddedScript& added : update.added) {
        if (!takes(added.line, added.id))
            return At(name, added.line) + "the line added for " + MenuText::Quoted(added.text) +
                   " would not take it";
    }
    std::map<uint64_t, UINT> meant;
    for (const auto& line : TakenByLine(before.record)) {
        if (line.second != 0)
            meant[update.NewLineNumber(line.first)] = line.second;
    }
    for (const TakenBack& back : update.takenBack)
        meant[back.line] = back.id;
    for (const auto& line : meant) {
        if (!takes(line.first, line.second))
            return At(name, line.first) + "would no longer take the script it takes";
    }
    std::set<uint64_t> foundBefore;
    size_t wholeBefore = 0;
    for (const CheckReport::Entry& entry : before.report.Entries()) {
        if (entry.kind != CheckReport::Kind::Finding)
            continue;
        if (entry.line == 0)
            ++wholeBefore;
        else
            foundBefore.insert(update.NewLineNumber(entry.line));
    }
    for (const CheckReport::Entry& entry : after.report.Entries()) {
        if (entry.kind != CheckReport::Kind::Finding)
            continue;
        if (entry.line == 0 ? wholeBefore-- == 0 : !foundBefore.count(entry.line))
            return At(name, entry.line) + entry.text;
    }
    return std::string();
}

// Why `file` could not be written, and what to do about it. A layout in a folder that only
// administrators may write to, as the plug-in's folder under Program Files is, has a place that
// the plug-in reads first: `userFolder`, empty when the layout is already there.
std::string WriteFailure(const AllOrNothingFile& file, const std::string& userFolder) {
    if (file.ReadOnly())
        return "it is read-only:\nclear its read-only mark (in its Properties) and update again";
    if (file.FileInUse())
        return "another program holds it open:\nclose it there and update again";
    if (!file.FolderRefused())
        return std::strerror(file.ErrorNumber());
    const std::string why = "its folder takes no new files:\nonly administrators may write there";
    if (userFolder.empty())
        return why;
    return why + "; copy the layout to " + userFolder +
           ",\nwhich KiteLuaMenu reads first, and update that copy";
}

// The copy of the old layout, then the new layout; empty when both were written, else what went
// wrong and what is now so. The copy is
// written only once the new layout is ready to take the old one's place, and when the layout
// cannot be replaced after all, the copy that was there before is put back: a failed update
// leaves both files as they were.
std::string WriteLayoutAndCopy(const std::u16string& path, const std::string& oldBytes,
                               const std::string& newBytes, const std::string& name,
                               const std::string& userFolder) {
    const std::u16string copyPath = path + FinPIChars(FinPIVarStringUtf16(kBackupSuffix).GetText());
    const std::string copyName = name + kBackupSuffix;
    AllOrNothingFile layout(FinPIUnits(path.c_str()), AllOrNothingFile::Mode::Binary);
    if (layout.Open())
        layout.Write(newBytes);
    const std::string unchanged = "\nnothing was changed";
    if (!layout.Ready())
        return "cannot write " + name + ": " + WriteFailure(layout, userFolder) + unchanged;

    // An earlier copy that cannot be read could not be put back.
    std::string oldCopy;
    const bool hadCopy = GetFileAttributesW(FinPIWide(copyPath.c_str())) != INVALID_FILE_ATTRIBUTES;
    if (hadCopy && !ReadLayoutBytes(FinPIUnits(copyPath.c_str()), oldCopy))
        return "cannot read " + copyName + ", the copy that the update replaces" + unchanged;
    AllOrNothingFile copy(FinPIUnits(copyPath.c_str()), AllOrNothingFile::Mode::Binary);
    if (copy.Open())
        copy.Write(oldBytes);
    if (!copy.Commit())
        return "cannot write " + copyName + ": " + WriteFailure(copy, userFolder) + unchanged;
    if (layout.Commit())
        return std::string();

    const std::string failure = "cannot write " + name + ": " + WriteFailure(layout, userFolder);
    if (!hadCopy) {
        if (DeleteFileW(FinPIWide(copyPath.c_str())))
            return failure + unchanged;
        return failure + "\n" + copyName + " is a copy of it";
    }
    AllOrNothingFile restored(FinPIUnits(copyPath.c_str()), AllOrNothingFile::Mode::Binary);
    if (restored.Open())
        restored.Write(oldCopy);
    if (restored.Commit())
        return failure + unchanged;
    return failure + "\n" + copyName + " now holds the layout as it is; its earlier copy is lost";
}

std::string Destination(const AddedScript& added) {
    if (added.submenus.empty())
        return "at the outermost level";
    return (added.submenus.size() == 1 ? "into the submenu " : "into the submenus ") +
           MenuText::QuotedPath(added.submenus);
}

// What the new file holds that the old one did not, and the lines of the file that now take
// their own scripts back, in the order of their lines.
std::string AddedLines(const LayoutUpdate& update, const std::string& name) {
    std::vector<std::pair<uint64_t, std::string>> lines;
    for (const uint64_t line : update.closedBlocks)
        lines.emplace_back(update.NewLineNumber(line),
                           "this submenu ran to the end of the file: a \"<\" now ends it");
    if (update.newScriptsLine != 0)
        lines.emplace_back(
            update.newScriptsLine,
            "a new submenu \"New scripts\" for scripts that no submenu's title fits");
    for (const AddedScript& added : update.added)
        lines.emplace_back(added.line,
                           "added " + MenuText::Quoted(added.text) + " " + Destination(added));
    for (const TakenBack& back : update.takenBack)
        lines.emplace_back(back.line, "takes " + MenuText::Quoted(back.script) +
                                          " again, no longer " + MenuText::Quoted(back.took));
    std::stable_sort(lines.begin(), lines.end(),
                     [](const std::pair<uint64_t, std::string>& a,
                        const std::pair<uint64_t, std::string>& b) { return a.first < b.first; });
    std::string text;
    for (const auto& line : lines)
        text += At(name, line.first) + line.second + "\n";
    return text;
}

// The lines that move nothing name scripts that are gone, or misspell them: the user decides.
// The check's findings below name each.
std::string LinesLeft(size_t count, const std::string& name) {
    if (count == 0)
        return std::string();
    return name + ": " + Counted(count, "line moves", "lines move") +
           " no script; the update leaves " + (count == 1 ? "it" : "them") +
           " as the check below says\n";
}

std::string ScriptsLeft(const LayoutUpdate& update, const std::string& name) {
    std::string text;
    for (const std::u16string& script : update.unnamed)
        text += name + ": note: no line can name " + MenuText::Quoted(script) +
                ", whose text shows nothing\n";
    for (const std::u16string& script : update.unplaceable)
        text += name + ": note: no line added for " + MenuText::Quoted(script) +
                ": it would take a script that stays before it\n";
    return text;
}

UpdateCommandResult Failed(const std::string& error) {
    UpdateCommandResult result;
    result.outcome = UpdateCommandResult::Outcome::Failed;
    result.error = error;
    return result;
}

} // namespace

UpdateCommandResult RunUpdateCommand(const ScriptsBar& bar, const unsigned short* layoutPath,
                                     const std::string& layoutName, const std::string& userFolder) {
    std::string bytes;
    if (!ReadLayoutBytes(layoutPath, bytes))
        return Failed(layoutName + ": cannot read the layout file");
    LayoutRun before;
    if (!RunOnFreshBar(bar, bytes, layoutName, before))
        return Failed("cannot make a window for the menu bar");
    if (before.scripts.scripts.empty())
        return Failed(layoutName + ": no menu of scripts to update the layout with:\nthe layout "
                                   "finds no menu to organise in the menu bar");
    const LayoutUpdate update = UpdateLayout(bytes, before.record, before.scripts.scripts);
    if (update.refused)
        return Failed(layoutName + ": " + update.message);

    UpdateCommandResult result;
    if (update.added.empty()) {
        result.outcome = UpdateCommandResult::Outcome::NothingToAdd;
        result.report = layoutName + ": every script is placed by a line: nothing to add, the "
                                     "file stays as it is\n";
    } else {
        LayoutRun after;
        if (!RunOnFreshBar(bar, update.bytes, layoutName, after))
            return Failed("cannot make a window for the menu bar");
        const std::string unmeant = Unmeant(update, before, after, layoutName);
        if (!unmeant.empty())
            return Failed("the update cannot add its lines safely; nothing was changed:\n" +
                          unmeant);
        const std::string error =
            WriteLayoutAndCopy(FinPIChars(layoutPath), bytes, update.bytes, layoutName, userFolder);
        if (!error.empty())
            return Failed(error);
        result.outcome = UpdateCommandResult::Outcome::Updated;
        result.report = layoutName + ": " +
                        Counted(update.added.size(), "script added", "scripts added") +
                        "; the file as it was is " + layoutName + kBackupSuffix + "\n" +
                        AddedLines(update, layoutName);
    }
    result.report +=
        LinesLeft(before.scripts.unmatchedLines, layoutName) + ScriptsLeft(update, layoutName);
    return result;
}
