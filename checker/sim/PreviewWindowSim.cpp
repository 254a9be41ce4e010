// The simulation draws nothing, so the native checker has no preview window.
#include "PreviewWindow.h"

namespace PreviewWindow {

bool Available() {
    return false;
}

bool Show(HMENU, const std::string&) {
    return false;
}

std::string MenuBarText() {
    return std::string();
}

void Close() {}

} // namespace PreviewWindow
