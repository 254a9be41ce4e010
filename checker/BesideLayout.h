// The files that the checker reads or writes in the layout's folder (the template, the proposal)
// are named as the layout is: the same folder part as the layout's path, in the same form, so
// that the report names them as the user named the layout.
#pragma once

#include <string>

// `name` in the folder of `layoutPath`: "KiteLuaMenuLayout.txt" gives `name`, "a/b.txt" gives
// "a/" + `name`, "C:\a\b.txt" gives "C:\a\" + `name`, "C:b.txt" gives "C:" + `name`. "/" and
// "\" part folders on both builds, as on Windows.
std::string BesideLayout(const std::string& layoutPath, const std::string& name);
