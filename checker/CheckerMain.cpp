// KiteLuaMenuCheck: shows what a layout file does to the Lua plug-in's menu without starting
// Finale. It builds the menu bar of a menu file, or a Finale-like one around the menu that a
// template lists, runs the plug-in's own layout interpreter on it, prints the rearranged menus
// and then every line that did nothing or did something other than it seems to say (findings),
// and what is worth knowing about the layout (notes).
// Without a layout named it checks the one the plug-in reads (LayoutChoice); without --menu or
// --scripts it finds the scripts itself (ScriptsSource). --propose first writes a proposed layout
// beside the layout, or in the user's folder, and then checks that; --update adds the scripts
// that no line places to the layout itself and then checks it.
// Exit status: 0 without findings, 1 with findings, 2 when the input cannot be used; notes do
// not count.
// --watch checks again on each change of the files, --show shows the rearranged menu bar in a
// window (WatchLoop, PreviewWindow).

#include "BesideLayout.h"
#include "CheckOptions.h"
#include "CheckReport.h"
#include "CheckWindow.h"
#include "CheckerPlatform.h"
#include "FinPIMenuUtil.h"
#include "HostState.h"
#include "KiteLuaMenu.h"
#include "LayoutChoice.h"
#include "LayoutReport.h"
#include "LayoutText.h"
#include "MenuBar.h"
#include "MenuFile.h"
#include "MenuText.h"
#include "PreviewWindow.h"
#include "ProposalFile.h"
#include "ProposalText.h"
#include "RunLayoutCheck.h"
#include "ScriptsSource.h"
#include "ScriptsTemplate.h"
#include "StaleScripts.h"
#include "StringIds.h"
#include "UpdateCommand.h"
#include "WatchLoop.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

void Write(std::FILE* stream, const std::string& text) {
    CheckerPlatform::Write(stream, text);
}

int Fail(const std::string& message) {
    Write(stderr, "KiteLuaMenuCheck: " + message + "\n");
    return 2;
}

// Where a line of the menu file or the template is, as their readers count it (0 or less: the
// file as a whole).
std::string InputLine(const std::string& file, int line) {
    return FileLine(file, line > 0 ? uint64_t(line) : 0);
}

// Said of a file with NUL bytes between its characters, as UTF-16 saved without its mark has
// them: nothing of it is read, since its bytes read one by one would be other texts.
const char kUtf16WithoutMark[] =
    "looks like UTF-16 without a byte-order mark (NUL bytes between its characters)";
const char kSaveAsUtf8OrUnicode[] =
    "save it as UTF-8, or as UTF-16 with the mark (Notepad's \"Unicode\")";

bool IsUtf8(const std::string& text) {
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.c_str(), -1, nullptr, 0) != 0;
}

std::string WithoutSurroundingWhitespace(const std::string& text) {
    const char whitespace[] = " \t\n\v\f\r";
    const std::string::size_type first = text.find_first_not_of(whitespace);
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(whitespace) - first + 1);
}

// The menu file's own format is UTF-8; UTF-16 with a mark is read as the same text. Its line
// ends stay as they are, so that it reads exactly as the stand-in host reads it.
bool ReadMenuFile(const std::string& path, std::vector<MenuFileLine>& items, std::string& error) {
    std::string bytes;
    if (!CheckerPlatform::ReadWholeFile(path, bytes)) {
        error = path + ": cannot read the menu file";
        return false;
    }
    LayoutEncoding encoding = LayoutEncoding::Unmarked;
    const std::string content = DecodeTextEncoding(bytes, encoding);
    if (encoding == LayoutEncoding::Utf16WithoutMark) {
        error = path + ": " + kUtf16WithoutMark + ": " + kSaveAsUtf8OrUnicode;
        return false;
    }
    MenuFileError fault;
    if (ParseMenuFile(content, items, fault))
        return true;
    error = InputLine(path, fault.line) + ": " + fault.message;
    return false;
}

// A template's lines that are not UTF-8 are read in the ANSI code page, as the interpreter reads
// such lines, and a script's letters that the code page lacks cannot be in them: told once, at
// the first such line, with what was read there, so that the user can see whether the letters
// came through.
void NoteAnsiLines(const std::string& path, const std::string& lines, CheckReport& report) {
    uint64_t number = 0;
    uint64_t first = 0;
    uint64_t count = 0;
    std::string firstText;
    std::istringstream stream(lines);
    for (std::string line; std::getline(stream, line);) {
        ++number;
        if (IsUtf8(line))
            continue;
        if (count++ == 0) {
            first = number;
            firstText = WithoutSurroundingWhitespace(line);
        }
    }
    if (count == 0)
        return;
    const FinPIVarStringUtf16 read(firstText.c_str());
    const std::string text = AnsiLinesNote(MenuText::Units(read.GetText()), count);
    report.AddNote(path, first, text);
}

// A template is read as a layout is: the lines that KiteLuaMenu wrote, however an editor saved
// them again.
bool ReadTemplate(const ScriptsSource& source, std::vector<MenuFileLine>& items, std::string& error,
                  CheckReport& report) {
    LayoutText text;
    if (!ReadLayoutText(CheckerPlatform::TextFilePath(source.path).GetText(), text)) {
        error = source.name + ": cannot read the template";
        return false;
    }
    if (text.encoding == LayoutEncoding::Utf16WithoutMark) {
        error = source.name + ": " + kUtf16WithoutMark + ": " + kSaveAsUtf8OrUnicode;
        return false;
    }
    std::istringstream lines(text.lines);
    int line = 0;
    std::string fault;
    if (!ReadScriptsTemplate(lines, items, line, fault)) {
        error = InputLine(source.name, line) + ": " + fault;
        return false;
    }
    NoteAnsiLines(source.name, text.lines, report);
    NoteStaleScripts(source, text.lines, items, report);
    return true;
}

// What the layout's encoding means for KiteLuaMenu. A UTF-8 byte-order mark and lines in the
// ANSI code page are told of at their lines, as the interpreter meets them.
void NoteLayoutEncoding(const std::string& path, LayoutEncoding encoding, CheckReport& report) {
    const char* const readAsUtf8 = ": KiteLuaMenu reads it as it reads UTF-8";
    switch (encoding) {
    case LayoutEncoding::Utf16LittleEndian:
        report.AddNote(path, 0,
                       std::string("saved as UTF-16 little endian (Notepad's \"Unicode\")") +
                           readAsUtf8);
        return;
    case LayoutEncoding::Utf16BigEndian:
        report.AddNote(
            path, 0,
            std::string("saved as UTF-16 big endian (Notepad's \"Unicode big endian\")") +
                readAsUtf8);
        return;
    case LayoutEncoding::Utf16WithoutMark:
        report.AddFinding(path, 0,
                          std::string(kUtf16WithoutMark) +
                              ", of which KiteLuaMenu reads nothing: " + kSaveAsUtf8OrUnicode);
        return;
    default:
        return;
    }
}

// The rearranged bar moves to the preview window; the check's own window goes without it.
bool ShowInPreview(HWND window, const CheckOptions& options) {
    const HMENU bar = GetMenu(window);
    SetMenu(window, nullptr);
    if (!PreviewWindow::Show(bar, "KiteLuaMenuCheck - " + options.layoutPath)) {
        DestroyMenu(bar);
        return false;
    }
    if (options.testReports != 0)
        Write(stdout, "window menu bar:\n" + PreviewWindow::MenuBarText());
    return true;
}

// The menu bar to check the layout against, as the lines of a menu file.
bool ReadMenuSource(const ScriptsSource& source, std::vector<MenuFileLine>& items,
                    std::string& error, CheckReport& report) {
    if (source.kind == CheckOptions::MenuSource::MenuFile)
        return ReadMenuFile(source.path, items, error);
    return ReadTemplate(source, items, error, report);
}

bool ReadLayout(const CheckOptions& options, const LayoutChoice& choice, LayoutText& layout,
                std::string& error, CheckReport& report) {
    if (!CheckerPlatform::StampFile(options.layoutPath).found) {
        error = MissingLayoutMessage(choice);
        return false;
    }
    if (!ReadLayoutText(CheckerPlatform::TextFilePath(options.layoutPath).GetText(), layout)) {
        error = options.layoutPath + ": cannot read the layout file";
        return false;
    }
    NoteLayoutEncoding(options.layoutPath, layout.encoding, report);
    return true;
}

// The check's own window, carrying the menu bar of `items`; null with what failed in `error`.
HWND MakeCheckWindow(const ScriptsSource& source, const std::vector<MenuFileLine>& items,
                     std::string& error) {
    int failedLine = 0;
    const HMENU bar = BuildMenuBar(items, failedLine);
    if (!bar) {
        error = InputLine(source.name, failedLine) + ": the platform refused to make this item";
        return nullptr;
    }
    const HWND window = WindowWithMenuBar(bar, CheckerPlatform::CreateHostWindow,
                                          CheckerPlatform::DestroyHostWindow);
    if (!window)
        error = "cannot make a window for the menu bar";
    return window;
}

// `written`: what --propose or --update wrote, said even when quiet.
void PrintReport(const CheckOptions& options, const LayoutChoice& choice,
                 const ScriptsSource& source, const std::string& written, const std::string& tree,
                 const CheckReport& report) {
    if (options.quiet) {
        Write(stdout, written + report.Text());
        return;
    }
    std::string heading = LayoutChoiceLine(choice) + ScriptsSourceLine(source) + written;
    if (!heading.empty())
        heading += "\n";
    const std::string menus = tree.empty() ? "No menu was organised.\n" : tree;
    Write(stdout, heading + menus + "\n" + report.Text() + report.Summary());
}

// The scripts to check against, read into `items`; false with what failed in `error`.
bool ReadScripts(const CheckOptions& options, ScriptsSource& source,
                 std::vector<MenuFileLine>& items, std::string& error, CheckReport& report) {
    source = FindScriptsSource(options);
    if (source.found == ScriptsSource::Found::Nowhere) {
        error = NoScriptsMessage(options);
        return false;
    }
    return ReadMenuSource(source, items, error, report);
}

// One check of the layout `choice` chose: the menu bar and the layout read, the layout run on the
// bar, the report printed and, with --show, the rearranged bar moved to the preview window.
int Run(const CheckOptions& options, const LayoutChoice& choice,
        const std::string& written = std::string()) {
    CheckerPlatform::SetLanguage(options.spanish);
    CheckReport report;
    ScriptsSource source;
    std::vector<MenuFileLine> items;
    LayoutText layout;
    std::string error;
    if (!ReadScripts(options, source, items, error, report) ||
        !ReadLayout(options, choice, layout, error, report))
        return Fail(error);
    const HWND window = MakeCheckWindow(source, items, error);
    if (!window)
        return Fail(error);

    std::istringstream lines(layout.lines);
    const std::string tree =
        RunLayoutCheck(window, lines, options.layoutPath, options.listUnplaced, report);
    PrintReport(options, choice, source, written, tree, report);
    const bool shown = !options.show || ShowInPreview(window, options);
    CheckerPlatform::DestroyHostWindow(window);
    if (!shown)
        return Fail("cannot open the preview window");
    return report.Count(CheckReport::Kind::Finding) == 0 ? 0 : 1;
}

// The proposal for the Lua plug-in's menu in the check window's bar; false when the bar has none.
bool ProposeFor(HWND window, const ScriptsSource& source, ProposedLayoutText& proposal,
                std::string& error) {
    HostState::hostWindow = window;
    FinPIMenuUtil::ForgetRememberedTopMenu();
    FinPIVarStringUtf16 name(IDS_MENU_NAME);
    const HMENU menu = KiteLuaMenu::FindScriptMenu(name);
    if (menu)
        proposal = ProposeLayoutFile(menu, name);
    else
        error = source.name + ": no menu of the Lua plug-in to propose a layout for: no item "
                              "from the bar's sixth menu on begins with \"Kite Lua\" or "
                              "\"Tern Lua\"";
    return menu != nullptr;
}

std::string WrittenLine(const std::string& path, const ProposalWritten& written,
                        const ProposedLayoutText& proposal) {
    const std::string what = "a proposed layout of " +
                             Counted(proposal.scripts, "script", "scripts") + " in " +
                             Counted(proposal.topLevelSubmenus, "submenu", "submenus");
    const std::string done = written.replaced
                                 ? "Replaced the earlier proposal " + path + " with " + what
                                 : "Wrote " + path + ", " + what;
    return done + "; to use it, rename it to KiteLuaMenuLayout.txt.\n";
}

// What --propose and --update start from: the scripts found as for a check; false with what
// failed in `error`. The notes on reading them are the check's to make.
bool ReadToolScripts(const CheckOptions& options, ScriptsSource& source,
                     std::vector<MenuFileLine>& items, std::string& error) {
    CheckerPlatform::SetLanguage(options.spanish);
    CheckReport report;
    return ReadScripts(options, source, items, error, report);
}

// The scripts in the check's own window; null with what failed in `error`.
HWND ScriptsWindow(const CheckOptions& options, ScriptsSource& source, std::string& error) {
    std::vector<MenuFileLine> items;
    if (!ReadToolScripts(options, source, items, error))
        return nullptr;
    return MakeCheckWindow(source, items, error);
}

// Beside the layout when there is one and its folder takes new files; else in the user's folder,
// made if need be; without one, beside where the layout would be.
std::string ProposalPath(const LayoutChoice& choice) {
    const std::string beside = BesideLayout(choice.path, kProposalName);
    if (choice.why != LayoutChoice::Why::Nowhere && FolderTakesNewFiles(FolderOf(choice.path)))
        return beside;
    if (choice.userFolder.empty())
        return beside;
    CreateDirectoryW(FinPIWide(CheckerPlatform::TextFilePath(choice.userFolder).GetText()),
                     nullptr);
    return BesideLayout(choice.userLayout, kProposalName);
}

// --propose: the proposal written beside the layout, or where else it can be, and the proposal
// checked as a layout is.
int Propose(const CheckOptions& options, const LayoutChoice& choice) {
    ScriptsSource source;
    std::string error;
    const HWND window = ScriptsWindow(options, source, error);
    if (!window)
        return Fail(error);
    ProposedLayoutText proposal;
    const bool proposed = ProposeFor(window, source, proposal, error);
    CheckerPlatform::DestroyHostWindow(window);
    if (!proposed)
        return Fail(error);
    CheckOptions check = options;
    check.layoutPath = ProposalPath(choice);
    const ProposalWritten written = WriteProposal(check.layoutPath, proposal.text);
    if (!written.written)
        return Fail(written.error);
    LayoutChoice proposalFile;
    proposalFile.why = LayoutChoice::Why::Named;
    proposalFile.path = check.layoutPath;
    return Run(check, proposalFile, WrittenLine(check.layoutPath, written, proposal));
}

// --update: the scripts that no line places added to the layout, and the updated layout
// checked. Nothing is written when there is nothing to add, and a failed update leaves the
// layout as it was. Each run of a layout gets a fresh menu bar of the scripts.
int Update(const CheckOptions& options, const LayoutChoice& choice) {
    if (!CheckerPlatform::StampFile(options.layoutPath).found)
        return Fail(MissingLayoutMessage(choice));
    ScriptsSource source;
    std::vector<MenuFileLine> items;
    std::string error;
    if (!ReadToolScripts(options, source, items, error))
        return Fail(error);
    const ScriptsBar bar = {[&]() { return MakeCheckWindow(source, items, error); },
                            CheckerPlatform::DestroyHostWindow};
    const std::string userFolder =
        choice.why == LayoutChoice::Why::UsersFolder ? std::string() : choice.userFolder;
    const UpdateCommandResult update =
        RunUpdateCommand(bar, CheckerPlatform::TextFilePath(options.layoutPath).GetText(),
                         options.layoutPath, userFolder);
    if (update.outcome == UpdateCommandResult::Outcome::Failed)
        return Fail(error.empty() ? update.error : error);
    return Run(options, choice, update.report);
}

int RunOnce(const CheckOptions& options, const LayoutChoice& choice) {
    if (options.propose)
        return Propose(options, choice);
    return options.update ? Update(options, choice) : Run(options, choice);
}

// A watch or a preview ends by the user's hand, so no key is waited for then.
int RunAsAsked(const CheckOptions& options, const LayoutChoice& choice) {
    if (options.show && !PreviewWindow::Available())
        return Fail("--show needs the Windows build: this one checks on a simulated Windows, "
                    "which draws no menus");
    const auto once = [&options, &choice] { return RunOnce(options, choice); };
    if (!options.watch && !options.show) {
        const int status = once();
        CheckerPlatform::Finish();
        return status;
    }
    const int status = WatchLoop(options, once);
    PreviewWindow::Close();
    return status;
}

} // namespace

int main(int argc, char** argv) {
    CheckerPlatform::Start();
    const std::vector<std::string> args = CheckerPlatform::Arguments(argc, argv);
    CheckOptions options;
    std::string error;
    if (!ParseCheckOptions(args, options, error)) {
        const int status = Fail(error + "\n" + kCheckUsage);
        CheckerPlatform::Finish();
        return status;
    }
    if (options.help) {
        Write(stdout, kCheckHelp);
        CheckerPlatform::Finish();
        return 0;
    }
    if (options.testLocalAppDataGiven)
        CheckerPlatform::SetLocalAppData(options.testLocalAppData);
    const LayoutChoice choice = ChooseLayout(options);
    options.layoutPath = choice.path;
    return RunAsAsked(options, choice);
}
