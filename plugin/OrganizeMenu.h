// The start routine: the module's whole run, started once by the deferred start.
#pragma once

// Brings the scripts list up to date, makes sure a layout file exists, finds the Lua plug-in's
// menu, applies the layout file to Finale's menu bar and redraws it. Entered again, it does
// nothing.
void OrganizeMenu();
