// More topics than a menu can take as submenus of their own: neighbouring topics, in the order
// of their titles, share a submenu. All titles with one initial share one first; then, until
// the runs are few enough, the two neighbouring runs that make the shortest run, of those the
// two whose initials stand closest.
//
// Only the titles decide, not how many scripts each topic holds, so a script added to a topic
// changes no run. A topic that comes or goes changes its own run, and only when it is the one
// topic of its initial the run merged last as well.
#pragma once

#include <string>
#include <vector>

// `titles`: in the order of TitleBefore. The runs, as ranges [first, end) of `titles`, in order.
struct TitleRun {
    size_t first;
    size_t end;
};

std::vector<TitleRun> TopicRuns(const std::vector<std::u16string>& titles, size_t most);

// The title of a run's submenu: "Hairpins", "Slurs & Smart Shapes", "Tempo, Text & Ties", and
// from four topics on the first and the last, "Page – Playback".
std::u16string RunTitle(const std::vector<std::u16string>& titles, const TitleRun& run);
