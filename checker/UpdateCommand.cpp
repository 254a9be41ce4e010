/*
 * Updates a layout file in one pass: its bytes are read once, and those same bytes feed the check,
 * UpdateLayout and the backup copy, so that all three concern one state of the file. The check
 * tells which scripts have no line, UpdateLayout builds the new bytes, and the copy must be
 * written before the layout is replaced. The report is put together last and gives line numbers of
 * the new file. Each failure returns at once with its error and no report.
 */
#include "UpdateCommand.h"

#include "AllOrNothingFile.h"
#include "CheckReport.h"
#include "FinPIVarStringUtf16.h"
#include "LayoutText.h"
#include "LayoutUpdate.h"
#include "MenuText.h"
#include "RunLayoutCheck.h"
#include "StringIds.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <sstream>
#include <utility>
#include <vector>

namespace {

// This suffix serves the messages only; RunUpdateCommand appends its own u".bak" to the path, so a
// change here must be made there too.
const char kBackupSuffix[] = ".bak";

bool ReadBytes(const unsigned short* path, std::string& bytes) {
    // Binary mode keeps line ends as they stand; translated ones would make the backup differ from
    // the file.
    FinPIPlatform::TextInputFile file(FinPIWide(path), std::ios_base::in | std::ios_base::binary);
    if (!file.is_open())
        return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

// The Lua plug-in's own command ("Kite Lua...", "Tern Lua..."), which the template keeps apart
// from the scripts: where no line places it, it stays at the end of its menu.
bool IsOwnCommand(const std::u16string& text) {
    // The menu may hold the command under either name, so both are tried. The comparison is exact,
    // the three dots included.
    for (const int name : {IDS_MENU_NAME, IDS_ALTERNATIVE_MENU_NAME}) {
        const FinPIVarStringUtf16 menuName(name);
        if (text == std::u16string(FinPIChars(menuName.GetText())) + u"...")
            return true;
    }
    return false;
}

// The layout run on the window's menu bar as a check runs it: which scripts its lines place, and
// which lines move nothing.
LayoutRunScripts RunCheck(HWND window, const std::string& bytes, const std::string& layoutName) {
    std::istringstream lines(DecodeLayoutText(bytes).lines);
    // The findings gathered here are dropped: only `run` leaves this function.
    CheckReport report;
    LayoutRunScripts run;
    RunLayoutCheck(window, lines, layoutName, false, report, &run);
    std::vector<MenuScript> scripts;
    for (const MenuScript& script : run.scripts) {
        // The plug-in's own command is left out only while no line places it, since it would
        // otherwise look like a script that still needs a line. Once a line places it, it stays in
        // like the others.
        if (script.placedBy != 0 || !IsOwnCommand(script.text))
            scripts.push_back(script);
    }
    run.scripts.swap(scripts);
    return run;
}

// Empty when the file now holds `bytes`; else why it could not be written, and it is as it was.
std::string WriteWhole(const std::u16string& path, const std::string& bytes) {
    AllOrNothingFile file(FinPIUnits(path.c_str()), AllOrNothingFile::Mode::Binary);
    // A failed Open and a failed Commit both end at the return below, which takes the reason from
    // the file object; a file in use goes before the system's error text.
    if (file.Open()) {
        file.Write(bytes);
        if (file.Commit())
            return std::string();
    }
    return file.FileInUse() ? "another program holds it open" : std::strerror(file.ErrorNumber());
}

// Makes the "name:12: " that begins a message about one line.
std::string At(const std::string& name, uint64_t line) {
    return name + ":" + std::to_string(line) + ": ";
}

std::string Destination(const AddedScript& added) {
    if (added.submenus.empty())
        return "at the end of the outermost level";
    return (added.submenus.size() == 1 ? "into the submenu " : "into the submenus ") +
           MenuText::QuotedPath(added.submenus);
}

// What the new file holds that the old one did not, in the order of its lines.
std::string AddedLines(const LayoutUpdate& update, const std::string& name) {
    // The numbers are kept beside the texts because the entries are gathered by kind and must be
    // sorted by line afterwards.
    std::vector<std::pair<uint64_t, std::string>> lines;
    // Closed blocks are known by their old line numbers and need NewLineNumber; the line of the
    // new submenu and those of the added scripts already count in the new file.
    for (const uint64_t line : update.closedBlocks)
        lines.emplace_back(update.NewLineNumber(line),
                           "this submenu ran to the end of the file: a \"<\" now ends it, after "
                           "the lines added to it");
    if (update.newScriptsLine != 0)
        lines.emplace_back(update.newScriptsLine, "a new submenu \"New scripts\" for the scripts "
                                                  "that no submenu's title fits");
    for (const AddedScript& added : update.added)
        lines.emplace_back(added.line,
                           "added " + MenuText::Quoted(added.text) + " " + Destination(added));
    // The sort is stable, so entries for the same line keep the order in which they were gathered:
    // closed block, new submenu, added script.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const std::pair<uint64_t, std::string>& a,
                        const std::pair<uint64_t, std::string>& b) { return a.first < b.first; });
    std::string text;
    for (const auto& line : lines)
        text += At(name, line.first) + line.second + "\n";
    return text;
}

// The lines that move nothing name scripts that are gone, or misspell them: the user decides.
std::string LinesLeft(const LayoutRunScripts& run, const LayoutUpdate& update,
                      const std::string& name) {
    if (run.unmatchedLines.empty())
        return std::string();
    std::string text =
        name + ": " + Counted(run.unmatchedLines.size(), "line moves", "lines move") +
        " no script (its script is gone, or the line misspells it); the update "
        "leaves " +
        (run.unmatchedLines.size() == 1 ? "it as it is" : "them as they are") + ":\n";
    // The check numbered these lines in the old file, while the user will look for them in the new
    // one, where added lines may have moved them down.
    for (const auto& line : run.unmatchedLines)
        text += "  " + At(name, update.NewLineNumber(line.first)) + line.second + "\n";
    return text;
}

std::string Unnamed(const LayoutUpdate& update, const std::string& name) {
    std::string text;
    for (const std::u16string& script : update.unnamed)
        text += name + ": note: no line can name the script " + MenuText::Quoted(script) +
                ", whose text shows nothing; it stays where it is\n";
    return text;
}

UpdateCommandResult Failed(const std::string& error) {
    UpdateCommandResult result;
    result.outcome = UpdateCommandResult::Outcome::Failed;
    result.error = error;
    return result;
}

} // namespace

UpdateCommandResult RunUpdateCommand(HWND window, const unsigned short* layoutPath,
                                     const std::string& layoutName) {
    std::string bytes;
    if (!ReadBytes(layoutPath, bytes))
        return Failed(layoutName + ": cannot read the layout file");
    const LayoutRunScripts run = RunCheck(window, bytes, layoutName);
    // RunCheck has already taken out the plug-in's own command when unplaced, so a menu that holds
    // nothing else also ends here.
    if (run.scripts.empty())
        return Failed(layoutName + ": no menu of scripts to update the layout with: the layout "
                                   "finds no menu to organise in the menu bar");
    const LayoutUpdate update = UpdateLayout(bytes, run.scripts);
    // A refusal must be handled before `added` is looked at, or it could pass for an update with
    // nothing to add.
    if (update.refused)
        return Failed(layoutName + ": " + update.message);

    UpdateCommandResult result;
    const std::string backupName = layoutName + kBackupSuffix;
    if (update.added.empty()) {
        result.outcome = UpdateCommandResult::Outcome::NothingToAdd;
        result.report = layoutName + ": every script is placed by a line: nothing to add, the "
                                     "file stays as it is\n";
    } else {
        const std::u16string path(FinPIChars(layoutPath));
        // The copy is made from the bytes read at the start and comes first: if it fails, the
        // layout has not been touched.
        const std::string backupError = WriteWhole(path + u".bak", bytes);
        if (!backupError.empty())
            return Failed("cannot write " + backupName + " (" + backupError + "): " + layoutName +
                          " was not updated");
        // When this write fails the layout is as it was, and the copy just made stays beside it;
        // the error names both.
        const std::string error = WriteWhole(path, update.bytes);
        if (!error.empty())
            return Failed("cannot write " + layoutName + " (" + error + "): it was not updated; " +
                          backupName + " is a copy of it");
        result.outcome = UpdateCommandResult::Outcome::Updated;
        result.report =
            layoutName + ": " + Counted(update.added.size(), "script added", "scripts added") +
            "; the file as it was is " + backupName + "\n" + AddedLines(update, layoutName);
    }
    // Lines that move nothing and scripts that no line can name are told of in both outcomes, also
    // when no file was written.
    result.report += LinesLeft(run, update, layoutName) + Unnamed(update, layoutName);
    return result;
}
