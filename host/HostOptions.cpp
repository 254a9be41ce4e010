/*
 * Turns the argument list into a HostOptions, or stops at the first bad argument with an error
 * text. The main loop handles the switches without a value itself; ReadValue takes the argument
 * after an option and moves the shared index onto it. Rules that span several options, the two
 * Save-As forms and the required paths, wait until the loop has ended, so the order of the
 * arguments does not matter to them.
 */
#include "HostOptions.h"

#include <algorithm>

namespace {

bool ReadHex(const std::string& text, uint32_t& value) {
    const size_t start = text.compare(0, 2, "0x") == 0 || text.compare(0, 2, "0X") == 0 ? 2 : 0;
    const std::string digits = text.substr(start);
    // Eight hex digits fill 32 bits exactly, so after these checks stoul cannot throw and the cast
    // cuts nothing off. A bare "0x" leaves no digits and is refused.
    if (digits.empty() || digits.size() > 8 ||
        digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    value = static_cast<uint32_t>(std::stoul(digits, nullptr, 16));
    return true;
}

bool ReadChoice(const std::string& option, const std::string& value, const char* first,
                const char* second, bool& isSecond, std::string& error) {
    if (value != first && value != second) {
        error = option + " takes " + first + " or " + second + ", not \"" + value + "\"";
        return false;
    }
    isSecond = value == second;
    return true;
}

bool ReadSharing(const std::string& value, uint32_t& sharing, std::string& error) {
    sharing = 0;
    if (value == "none")
        return true;
    // For "read,write" the words span 0 to 4 and 5 to 10, which gives 1 | 2 = 3; start then
    // becomes 11, past the size of 10, and the loop ends. The <= lets an empty value or a trailing
    // comma yield an empty word, which is refused like an unknown one.
    for (size_t start = 0; start <= value.size();) {
        const size_t end = std::min(value.find(',', start), value.size());
        const std::string word = value.substr(start, end - start);
        if (word == "read") {
            sharing |= HostOptions::kShareRead;
        } else if (word == "write") {
            sharing |= HostOptions::kShareWrite;
        } else if (word == "delete") {
            sharing |= HostOptions::kShareDelete;
        } else {
            error =
                "--hold-sharing takes none, or read, write and delete joined by commas, not \"" +
                value + "\"";
            return false;
        }
        start = end + 1;
    }
    return true;
}

bool ReadValue(const std::string& option, const std::vector<std::string>& args, size_t& index,
               HostOptions& options, std::string& error) {
    if (index + 1 >= args.size()) {
        error = option + " needs a value";
        return false;
    }
    // This moves the caller's index too, so its loop goes on after the value. The value is taken
    // as it stands, even if it begins with two dashes.
    const std::string& value = args[++index];
    if (option == "--menu") {
        options.menuFile = value;
    } else if (option == "--plugin-dir") {
        options.pluginDir = value;
    } else if (option == "--plugin") {
        options.pluginFile = value;
    } else if (option == "--host-version") {
        if (!ReadHex(value, options.hostVersion)) {
            error = "--host-version takes a hexadecimal number of up to 8 digits, not \"" + value +
                    "\"";
            return false;
        }
    } else if (option == "--language") {
        return ReadChoice(option, value, "en", "es", options.spanish, error);
    } else if (option == "--answer") {
        bool no = false;
        if (!ReadChoice(option, value, "yes", "no", no, error))
            return false;
        options.answerYes = !no;
    } else if (option == "--show") {
        // At most four digits reach stoul, so it cannot throw; a sign or a space is refused as
        // well.
        if (value.empty() || value.size() > 4 ||
            value.find_first_not_of("0123456789") != std::string::npos) {
            error = "--show takes a number of seconds up to 9999, not \"" + value + "\"";
            return false;
        }
        options.showSeconds = static_cast<unsigned>(std::stoul(value));
    } else if (option == "--hold-file") {
        options.holdFile = value;
    } else if (option == "--local-app-data") {
        options.localAppData = value;
    } else if (option == "--hold-sharing") {
        return ReadSharing(value, options.holdSharing, error);
    } else if (option == "--save-as") {
        options.saveAs = HostOptions::SaveAs::ChosenPath;
        options.saveAsPath = value;
    }
    return true;
}

// The names must match the branches of ReadValue: a name listed here without a branch there would
// have its value read and dropped, and one missing here is reported as unknown.
bool TakesValue(const std::string& option) {
    static const char* const kOptions[] = {
        "--menu",    "--plugin-dir", "--plugin",    "--host-version", "--language",      "--answer",
        "--save-as", "--show",       "--hold-file", "--hold-sharing", "--local-app-data"};
    for (const char* name : kOptions)
        if (option == name)
            return true;
    return false;
}

} // namespace

bool ParseHostOptions(const std::vector<std::string>& args, HostOptions& options,
                      std::string& error) {
    // Starts from the defaults, so nothing the caller had in the record survives.
    options = HostOptions();
    // Kept apart from options.saveAs until the loop ends, so that the clash is found whichever of
    // the two options comes first.
    bool proposed = false;
    for (size_t index = 0; index < args.size(); ++index) {
        const std::string& option = args[index];
        if (option == "--no-version") {
            options.callVersion = false;
        } else if (option == "--save-as-proposed") {
            proposed = true;
        } else if (option == "--time") {
            options.time = true;
        } else if (!TakesValue(option)) {
            error = "unknown option \"" + option + "\"";
            return false;
        } else if (!ReadValue(option, args, index, options, error)) {
            return false;
        }
    }
    if (proposed && options.saveAs == HostOptions::SaveAs::ChosenPath) {
        error = "--save-as and --save-as-proposed exclude each other";
        return false;
    }
    if (proposed)
        options.saveAs = HostOptions::SaveAs::Proposed;
    if (options.menuFile.empty() || options.pluginDir.empty()) {
        error = "--menu FILE and --plugin-dir DIR are required";
        return false;
    }
    return true;
}
