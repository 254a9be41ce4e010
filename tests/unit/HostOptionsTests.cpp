// menuhost's command line: what each option sets, the one-line errors for bad arguments, and
// the line that --time adds.
#include "HostEvents.h"
#include "HostOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Hands argument lists to ParseHostOptions and checks either the options it fills in or the one
// error text it gives. The lists start with the first argument, without a program name. These four
// words are the smallest list that is accepted, and With puts them in front of a case so that only
// the words under test decide the outcome. The report of --time is checked apart from the parser,
// by formatting given durations.
const std::vector<std::string> kRequired = {"--menu", "m.txt", "--plugin-dir", "/p"};

// Takes the list by value because it is changed: With({"--time"}) gives the four required words
// and then --time.
std::vector<std::string> With(std::vector<std::string> more) {
    more.insert(more.begin(), kRequired.begin(), kRequired.end());
    return more;
}

TEST(HostOptions, DefaultsWithOnlyTheRequiredOptions) {
    HostOptions options;
    std::string error;
    ASSERT_TRUE(ParseHostOptions(kRequired, options, error)) << error;
    EXPECT_EQ("m.txt", options.menuFile);
    EXPECT_EQ("/p", options.pluginDir);
    EXPECT_EQ("", options.pluginFile);
    EXPECT_EQ(0x1B000000u, options.hostVersion);
    EXPECT_TRUE(options.callVersion);
    EXPECT_FALSE(options.spanish);
    EXPECT_FALSE(options.answerYes);
    EXPECT_EQ(HostOptions::SaveAs::Cancel, options.saveAs);
    EXPECT_FALSE(options.time);
    EXPECT_EQ(uint32_t(HostOptions::kShareRead), options.holdSharing);
    // An optional without a value means that the option wasn't given, which is not the same as an
    // empty path.
    EXPECT_FALSE(options.localAppData);
}

TEST(HostOptions, EveryOptionSetsItsValue) {
    HostOptions options;
    std::string error;
    ASSERT_TRUE(ParseHostOptions(With({"--plugin",
                                       "x.fxt",
                                       "--host-version",
                                       "0x0c00ffff",
                                       "--no-version",
                                       "--language",
                                       "es",
                                       "--answer",
                                       "yes",
                                       "--save-as",
                                       "/s/t.txt",
                                       "--time",
                                       "--show",
                                       "30",
                                       "--hold-file",
                                       "/s/held.txt",
                                       "--hold-sharing",
                                       "read,delete",
                                       "--local-app-data",
                                       "/s/Local"}),
                                 options, error))
        << error;
    EXPECT_EQ("x.fxt", options.pluginFile);
    // The digits are accepted in either case and with or without 0x; the second parse below gives
    // seven digits without it and gets 0x0C010000.
    EXPECT_EQ(0x0C00FFFFu, options.hostVersion);
    EXPECT_FALSE(options.callVersion);
    EXPECT_TRUE(options.spanish);
    EXPECT_TRUE(options.answerYes);
    EXPECT_EQ(HostOptions::SaveAs::ChosenPath, options.saveAs);
    EXPECT_EQ("/s/t.txt", options.saveAsPath);
    EXPECT_TRUE(options.time);
    EXPECT_EQ(30u, options.showSeconds);
    EXPECT_EQ("/s/held.txt", options.holdFile);
    // The words are flags joined by OR, and the list replaces the default instead of adding to it.
    EXPECT_EQ(uint32_t(HostOptions::kShareRead | HostOptions::kShareDelete), options.holdSharing);
    EXPECT_EQ(std::optional<std::string>("/s/Local"), options.localAppData);

    // The same object is parsed into again. --time and --local-app-data were set by the first list
    // and are missing from this one, so their values must go back to the defaults and not linger.
    ASSERT_TRUE(ParseHostOptions(With({"--host-version", "C010000", "--save-as-proposed",
                                       "--answer", "no", "--language", "en"}),
                                 options, error))
        << error;
    EXPECT_EQ(0x0C010000u, options.hostVersion);
    EXPECT_EQ(HostOptions::SaveAs::Proposed, options.saveAs);
    EXPECT_FALSE(options.answerYes);
    EXPECT_FALSE(options.spanish);
    EXPECT_FALSE(options.time);
    EXPECT_FALSE(options.localAppData);
    // An empty value is still a value: the option counts as given and doesn't fall back to being
    // unset.
    ASSERT_TRUE(ParseHostOptions(With({"--local-app-data", ""}), options, error)) << error;
    EXPECT_EQ(std::optional<std::string>(""), options.localAppData) << "set, and empty";

    // The order of the words makes no difference: "write,read,delete" sets all three flags, 7.
    // "none" gives 0, which is stricter than leaving the option out, since the default shares
    // reading.
    for (const auto& [words, sharing] : std::vector<std::pair<std::string, uint32_t>>{
             {"none", 0u},
             {"write,read,delete", 7u},
             {"delete", uint32_t(HostOptions::kShareDelete)}}) {
        ASSERT_TRUE(ParseHostOptions(With({"--hold-sharing", words}), options, error)) << error;
        EXPECT_EQ(sharing, options.holdSharing) << words;
    }
}

struct BadCase {
    std::vector<std::string> args;
    // The complete text, compared exactly, so a change to a message in the parser has to be made
    // here too.
    const char* error;
};

// An option at the end of the list lacks its value. --time takes none, so the 5 behind it is read
// as an option of its own and refused. Words such as "Yes" must match in case, "0x" alone has no
// digits, and nine digits are too many. The range of --show ends at 9999, so 10000 is the first
// number refused.
TEST(HostOptions, BadArgumentsAreRefusedWithOneLine) {
    const BadCase cases[] = {
        {{}, "--menu FILE and --plugin-dir DIR are required"},
        {{"--menu", "m.txt"}, "--menu FILE and --plugin-dir DIR are required"},
        {{"--plugin-dir", "/p"}, "--menu FILE and --plugin-dir DIR are required"},
        {With({"--menu"}), "--menu needs a value"},
        {With({"--local-app-data"}), "--local-app-data needs a value"},
        {With({"--verbose"}), "unknown option \"--verbose\""},
        {With({"extra"}), "unknown option \"extra\""},
        {With({"--host-version", "0x123456789"}),
         "--host-version takes a hexadecimal number of up to 8 digits, not \"0x123456789\""},
        {With({"--host-version", "12G4"}),
         "--host-version takes a hexadecimal number of up to 8 digits, not \"12G4\""},
        {With({"--host-version", "0x"}),
         "--host-version takes a hexadecimal number of up to 8 digits, not \"0x\""},
        {With({"--language", "fr"}), "--language takes en or es, not \"fr\""},
        {With({"--answer", "Yes"}), "--answer takes yes or no, not \"Yes\""},
        {With({"--time", "5"}), "unknown option \"5\""},
        {With({"--show", "-1"}), "--show takes a number of seconds up to 9999, not \"-1\""},
        {With({"--show", "10000"}), "--show takes a number of seconds up to 9999, not \"10000\""},
        {With({"--hold-sharing", "read,all"}),
         "--hold-sharing takes none, or read, write and delete joined by commas, not "
         "\"read,all\""},
        {With({"--hold-sharing", ""}),
         "--hold-sharing takes none, or read, write and delete joined by commas, not \"\""},
        {With({"--save-as", "/x", "--save-as-proposed"}),
         "--save-as and --save-as-proposed exclude each other"},
    };
    for (const BadCase& c : cases) {
        // Fresh for each case, so neither an option nor a message left by the case before can make
        // this one pass.
        HostOptions options;
        std::string error;
        EXPECT_FALSE(ParseHostOptions(c.args, options, error)) << c.error;
        EXPECT_EQ(c.error, error);
    }
}

struct TimeCase {
    double milliseconds;
    const char* line;
};

// Three decimals are kept by rounding, not cutting: 12.3456 becomes 12.346, and 99.9996 carries
// over to 100.000. 0.2345 gives 0.234 because the nearest double lies slightly below it. The line
// ends with its own newline.
TEST(HostOptions, TimeIsReportedInMillisecondsToTheMicrosecond) {
    const TimeCase cases[] = {
        {0.0, "time-ms 0.000\n"},       {0.0004, "time-ms 0.000\n"},
        {0.2345, "time-ms 0.234\n"},    {12.3456, "time-ms 12.346\n"},
        {99.9996, "time-ms 100.000\n"}, {4321.0, "time-ms 4321.000\n"},
    };
    for (const TimeCase& c : cases)
        EXPECT_EQ(c.line, HostEvents::TimeLine(c.milliseconds)) << c.milliseconds;
}

} // namespace
