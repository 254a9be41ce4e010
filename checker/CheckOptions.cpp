#include "CheckOptions.h"

const char kCheckUsage[] = "usage: KiteLuaMenuCheck [--menu MENUFILE | --scripts TEMPLATE] "
                           "[--language en|es] [--quiet] [LAYOUT]";

namespace {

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

} // namespace

bool ParseCheckOptions(const std::vector<std::string>& args, CheckOptions& options,
                       std::string& error) {
    bool layoutGiven = false;
    for (size_t index = 0; index < args.size(); ++index) {
        const std::string& arg = args[index];
        bool ok = true;
        if (arg == "--menu") {
            ok = TakeMenuSource(args, index, CheckOptions::MenuSource::MenuFile, options, error);
        } else if (arg == "--scripts") {
            ok = TakeMenuSource(args, index, CheckOptions::MenuSource::ScriptsTemplate, options,
                                error);
        } else if (arg == "--language") {
            ok = TakeLanguage(args, index, options, error);
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            error = "unknown option " + arg;
            ok = false;
        } else if (layoutGiven) {
            error = "only one layout file, not also " + arg;
            ok = false;
        } else {
            options.layoutPath = arg;
            layoutGiven = true;
        }
        if (!ok)
            return false;
    }
    return true;
}
