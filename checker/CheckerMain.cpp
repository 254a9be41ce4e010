// KiteLuaMenuCheck: shows what a layout file does to the Lua plug-in's menu without starting
// Finale. It builds the menu bar of a menu file, or a Finale-like one around the menu that a
// template lists, runs the plug-in's own layout interpreter on it, prints the rearranged menus
// and then every line that did nothing or did something other than it seems to say (findings),
// and what is worth knowing about the layout (notes).
// Exit status: 0 without findings, 1 with findings, 2 when the input cannot be used; notes do
// not count.
// --watch checks again on each change of the files, --show shows the rearranged menu bar in a
// window (WatchLoop, PreviewWindow).

#include "CheckOptions.h"
#include "CheckReport.h"
#include "CheckWindow.h"
#include "CheckerPlatform.h"
#include "LayoutCheck.h"
#include "LayoutText.h"
#include "MenuBar.h"
#include "MenuFile.h"
#include "PreviewWindow.h"
#include "ScriptsTemplate.h"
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

std::string At(const std::string& path, int line) {
    return line > 0 ? path + ":" + std::to_string(line) : path;
}

bool ReadMenuFile(const std::string& path, std::vector<MenuFileLine>& items, std::string& error) {
    std::string content;
    if (!CheckerPlatform::ReadWholeFile(path, content)) {
        error = path + ": cannot read the menu file";
        return false;
    }
    MenuFileError fault;
    if (ParseMenuFile(content, items, fault))
        return true;
    error = At(path, fault.line) + ": " + fault.message;
    return false;
}

bool ReadTemplate(const CheckOptions& options, std::vector<MenuFileLine>& items,
                  std::string& error) {
    FinPIPlatform::TextInputFile file(
        FinPIWide(CheckerPlatform::TextFilePath(options.menuPath).GetText()));
    if (!file.is_open()) {
        error = options.menuPathGiven
                    ? options.menuPath + ": cannot read the template"
                    : "no menu to check the layout against: give --menu MENUFILE or --scripts "
                      "TEMPLATE, or save a template that KiteLuaMenu wrote as " +
                          options.menuPath + " here";
        return false;
    }
    int line = 0;
    std::string fault;
    if (ReadScriptsTemplate(file, items, line, fault))
        return true;
    error = At(options.menuPath, line) + ": " + fault;
    return false;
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

int Run(const CheckOptions& options) {
    CheckerPlatform::SetLanguage(options.spanish);
    CheckReport report;
    std::vector<MenuFileLine> items;
    std::string error;
    const bool read = options.menuSource == CheckOptions::MenuSource::MenuFile
                          ? ReadMenuFile(options.menuPath, items, error)
                          : ReadTemplate(options, items, error);
    if (!read)
        return Fail(error);
    LayoutText layout;
    if (!ReadLayoutText(CheckerPlatform::TextFilePath(options.layoutPath).GetText(), layout))
        return Fail(options.layoutPath + ": cannot read the layout file");

    int failedLine = 0;
    const HMENU bar = BuildMenuBar(items, failedLine);
    if (!bar)
        return Fail(At(options.menuPath, failedLine) + ": the platform refused to make this item");
    const HWND window = WindowWithMenuBar(bar, CheckerPlatform::CreateHostWindow,
                                          CheckerPlatform::DestroyHostWindow);
    if (!window)
        return Fail("cannot make a window for the menu bar");

    std::istringstream lines(layout.lines);
    std::string tree = CheckLayout(window, lines, options.layoutPath, options.listUnplaced, report);
    if (options.quiet) {
        Write(stdout, report.Text());
    } else {
        if (tree.empty())
            tree = "No menu was organised.\n";
        Write(stdout, tree + "\n" + report.Text() + report.Summary());
    }
    const bool shown = !options.show || ShowInPreview(window, options);
    CheckerPlatform::DestroyHostWindow(window);
    if (!shown)
        return Fail("cannot open the preview window");
    return report.Count(CheckReport::Kind::Finding) == 0 ? 0 : 1;
}

// A watch or a preview ends by the user's hand, so no key is waited for then.
int RunAsAsked(const CheckOptions& options) {
    if (options.show && !PreviewWindow::Available())
        return Fail("--show needs the Windows build: this one checks on a simulated Windows, "
                    "which draws no menus");
    if (!options.watch && !options.show) {
        const int status = Run(options);
        CheckerPlatform::Finish();
        return status;
    }
    const int status = WatchLoop(options, [&options] { return Run(options); });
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
    return RunAsAsked(options);
}
