#include "CheckOptions.h"

const char kCheckUsage[] =
    "usage: KiteLuaMenuCheck [--menu MENUFILE | --scripts TEMPLATE] [--propose | --update] "
    "[--language en|es] [--quiet] [--unplaced] [--watch] [--show] [LAYOUT]";

const char kCheckHelp[] =
    "usage: KiteLuaMenuCheck [--menu MENUFILE | --scripts TEMPLATE] [--propose | --update]\n"
    "                        [--language en|es] [--quiet] [--unplaced] [--watch] [--show]\n"
    "                        [LAYOUT]\n"
    "\n"
    "Shows what the layout file LAYOUT does to the Lua plug-in's menu: the rearranged menus, then\n"
    "what to fix in the layout (findings) and what is worth knowing (notes). Without LAYOUT, the\n"
    "layout that KiteLuaMenu reads: %LOCALAPPDATA%\\KiteLuaMenu\\KiteLuaMenuLayout.txt, else the\n"
    "one beside the plug-in, else KiteLuaMenuLayout.txt in the current folder.\n"
    "\n"
    "  --scripts TEMPLATE  the scripts as a template that KiteLuaMenu wrote lists them; without\n"
    "                      this or --menu, KiteLuaMenuTemplate.txt beside LAYOUT, else the list\n"
    "                      that KiteLuaMenu writes at each start of Finale,\n"
    "                      %LOCALAPPDATA%\\KiteLuaMenu\\KiteLuaMenuScripts.txt\n"
    "  --menu MENUFILE     a whole menu bar in the menu-file format instead\n"
    "  --propose           write a layout that sorts the scripts into submenus to\n"
    "                      KiteLuaMenuLayout.proposed.txt beside LAYOUT, or in\n"
    "                      %LOCALAPPDATA%\\KiteLuaMenu when there is none or its folder cannot\n"
    "                      be written (replacing only an earlier proposal that nobody\n"
    "                      changed), and check that file (with --show, show it)\n"
    "  --update            add every script that no line of LAYOUT places to it, in the\n"
    "                      submenu whose title fits it, else in \"New scripts\"; keep the old\n"
    "                      file as LAYOUT.bak, and check the new one\n"
    "  --language en|es    KiteLuaMenu's messages in English or Spanish\n"
    "  --quiet             only the findings and notes: no menus, no summary\n"
    "  --unplaced          list the scripts that no line places\n"
    "  --watch             check again each time a file is saved, until Ctrl+C\n"
    "  --show              show the rearranged menu bar in a window (Windows only)\n"
    "  --help              this text\n"
    "\n"
    "Exit status: 0 without findings, 1 with findings, 2 when the input cannot be used.\n";

namespace {

// On entry index stands at the option, on success at its value, so that the caller's ++index goes
// on to the next argument. With "--language" at 0 and "es" at 1, it leaves index at 1. On failure
// index and value stay as they were.
bool TakeValue(const std::vector<std::string>& args, size_t& index, std::string& value,
               std::string& error) {
    if (index + 1 >= args.size()) {
        error = args[index] + " needs a value";
        return false;
    }
    value = args[++index];
    return true;
}

bool TakeMenuSource(const std::vector<std::string>& args, size_t& index,
                    CheckOptions::MenuSource source, CheckOptions& options, std::string& error) {
    // One flag serves both options, so a repeated --menu is refused as well as --menu with
    // --scripts.
    if (options.menuPathGiven) {
        error = "give only one of --menu and --scripts";
        return false;
    }
    if (!TakeValue(args, index, options.menuPath, error))
        return false;
    options.menuSource = source;
    options.menuPathGiven = true;
    return true;
}

bool TakeLanguage(const std::vector<std::string>& args, size_t& index, CheckOptions& options,
                  std::string& error) {
    // Read into a local first, so that options.spanish changes only for an accepted value. The
    // comparison is exact: "ES" is refused.
    std::string language;
    if (!TakeValue(args, index, language, error))
        return false;
    if (language != "en" && language != "es") {
        error = "--language takes en or es, not \"" + language + "\"";
        return false;
    }
    options.spanish = language == "es";
    return true;
}

bool TakeReportLimit(const std::vector<std::string>& args, size_t& index, CheckOptions& options,
                     std::string& error) {
    std::string count;
    if (!TakeValue(args, index, count, error))
        return false;
    // The order of the tests matters: std::stoul throws on text without a number and on overflow,
    // and it is reached only with one to six digits. "000012" gives 12, while "000" and the seven
    // digits of "1000000" are refused.
    if (count.empty() || count.size() > 6 || count.find_first_not_of("0123456789") != count.npos ||
        std::stoul(count) == 0) {
        error = "--test-reports takes a number from 1, not \"" + count + "\"";
        return false;
    }
    options.testReports = static_cast<unsigned>(std::stoul(count));
    return true;
}

} // namespace

bool ParseCheckOptions(const std::vector<std::string>& args, CheckOptions& options,
                       std::string& error) {
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return true;
        }
    }
    for (size_t index = 0; index < args.size(); ++index) {
        const std::string& arg = args[index];
        bool ok = true;
        if (arg == "--menu") {
            ok = TakeMenuSource(args, index, CheckOptions::MenuSource::MenuFile, options, error);
        } else if (arg == "--scripts") {
            ok = TakeMenuSource(args, index, CheckOptions::MenuSource::ScriptsTemplate, options,
                                error);
        } else if (arg == "--propose") {
            options.propose = true;
        } else if (arg == "--update") {
            options.update = true;
        } else if (arg == "--language") {
            ok = TakeLanguage(args, index, options, error);
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--unplaced") {
            options.listUnplaced = true;
        } else if (arg == "--watch") {
            options.watch = true;
        } else if (arg == "--show") {
            options.show = true;
        } else if (arg == "--test-reports") {
            ok = TakeReportLimit(args, index, options, error);
        } else if (arg == "--test-local-app-data") {
            ok = TakeValue(args, index, options.testLocalAppData, error);
            options.testLocalAppDataGiven = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            error = "unknown option " + arg;
            ok = false;
        } else if (options.layoutGiven) {
            error = "only one layout file, not also " + arg;
            ok = false;
        } else {
            options.layoutPath = arg;
            options.layoutGiven = true;
        }
        if (!ok)
            return false;
    }
    if (options.propose && options.watch) {
        error = "--propose writes one proposal and checks it once: give it without --watch";
        return false;
    }
    if (options.update && options.watch) {
        error = "--update changes the layout once and checks it once: give it without --watch";
        return false;
    }
    if (options.update && options.propose) {
        error = "--propose writes a new layout, --update changes yours: give one of them";
        return false;
    }
    return true;
}
