/*
 * Keeps the layout's path up to its last separator, or a drive's colon without one, and appends
 * the name.
 */
#include "BesideLayout.h"

std::string BesideLayout(const std::string& layoutPath, const std::string& name) {
    std::string::size_type folderEnd = layoutPath.find_last_of("/\\");
    if (folderEnd == std::string::npos && layoutPath.size() >= 2 && layoutPath[1] == ':')
        folderEnd = 1;
    if (folderEnd == std::string::npos)
        return name;
    return layoutPath.substr(0, folderEnd + 1) + name;
}
