// The menus that a layout organised, as an indented tree: each with the way to it from the
// menu bar, then its items two spaces deeper per level, each item or submenu that a line placed
// followed by that line and, when the line renamed it, its text before.
//
//   menu bar > "&Scripts"  (line 7)
//     "&Pitch and Clefs" >  (line 9)
//       "Octave &Up"  (line 10, was "Pitch: Transpose Octave Up")
//       ---
#pragma once

#include "LayoutReport.h"

#include <string>

std::string PrintMenuTree(HMENU bar, const LayoutReport& report);
