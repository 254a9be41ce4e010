// Which layout the checker checks when the command line names none: the one the plug-in reads.
// That is KiteLuaMenuLayout.txt in the user's folder of KiteLuaMenu when it is there, else the one
// beside the plug-in, which the checker knows from the scripts list (the plug-in names there the
// layout that its start read, or where it looked beside itself); last a KiteLuaMenuLayout.txt in
// the current folder, for a checker put beside a layout. The paths are in the form of a path
// named on the command line (CheckerPlatform).
#pragma once

#include "CheckOptions.h"

#include <string>

extern const char kLayoutName[];

struct LayoutChoice {
    enum class Why { Named, UsersFolder, BesidePlugin, CurrentFolder, Nowhere };

    Why why = Why::Nowhere;
    // The layout to check; for Nowhere the current folder's, which a watch waits for.
    std::string path;
    // KiteLuaMenu's folder of the user's own, and KiteLuaMenuLayout.txt in it; empty without a
    // LOCALAPPDATA that names a full path.
    std::string userFolder;
    std::string userLayout;
    // The layout beside the plug-in, as the scripts list names it; empty when there is no list
    // or it names none.
    std::string pluginLayout;
};

LayoutChoice ChooseLayout(const CheckOptions& options);

// The report's first line: which layout was checked, and why that one; empty for one that the
// command line named.
std::string LayoutChoiceLine(const LayoutChoice& choice);
// Why the layout cannot be checked when it is not there: that it does not exist, where the
// checker looked, and a KiteLuaMenuLayout.txt.txt there, which a rename with the extensions
// hidden gives.
std::string MissingLayoutMessage(const LayoutChoice& choice);

// The folder part of a path, without its last separator; "." for a bare name.
std::string FolderOf(const std::string& path);
// Whether a new file can be made in the folder now.
bool FolderTakesNewFiles(const std::string& folder);
