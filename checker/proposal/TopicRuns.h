// More topics than a menu can take as submenus of their own: neighbouring topics, in the order
// of their titles, share a submenu. All titles with one initial share one first; then, until
// the runs are few enough, two neighbouring runs merge: of those whose scripts fit one submenu
// together, else of all, the two of the fewest initials together, of those the two whose
// initials stand closest.
//
// The topics' sizes count only as whether two runs fit one submenu, so a script added to a
// topic changes no run unless it makes two neighbouring runs too large for one. While the
// topics outnumber the submenus, a topic that comes or goes beside others of its initial changes
// only its own run; the one topic of its initial may change how the others merge.
#pragma once

#include <string>
#include <vector>

// A run, as the range [first, end) of the titles.
struct TitleRun {
    size_t first;
    size_t end;
};

// `titles`: in the order of TitleBefore (MenuOrder.h); `scripts`: how many scripts each topic
// holds; `fits`: the most scripts a submenu holds. At most `most` runs, in order.
std::vector<TitleRun> TopicRuns(const std::vector<std::u16string>& titles,
                                const std::vector<size_t>& scripts, size_t fits, size_t most);

// The title of a run's submenu: "Hairpins", "Slurs & Smart Shapes", "Tempo, Text & Ties": every
// topic named, never a range of the alphabet.
std::u16string RunTitle(const std::vector<std::u16string>& titles, const TitleRun& run);

// "A", "A & B", "A, B & C".
std::u16string ListedTitle(const std::vector<std::u16string>& names);
