// Identifiers of the string table (KiteLuaMenu.rc), and the version. Shared by the resource
// script and the code.
#pragma once

#define IDS_MODULE_TITLE 29400
#define IDS_MENU_NAME 29401
#define IDS_ASK_CREATE_TEMPLATE 29402
#define IDS_LAYOUT_MISSING 29403
#define IDS_HINT_SUBMENUS 29404
#define IDS_HINT_WHITESPACE 29405
#define IDS_HINT_BUILD_IN_PLACE 29406
#define IDS_SCRIPTS_SUBMENU 29407
#define IDS_MENU_NOT_FOUND 29408
#define IDS_CANNOT_CREATE_FILE 29409
#define IDS_HINT_RENAME 29410
#define IDS_HINT_MENUNAME 29411
#define IDS_ALTERNATIVE_MENU_NAME 29412
#define IDS_FILE_IN_USE 29413
// The checker's proposed layout: what the file is, when it is replaced, what "&" and "&&" do in
// its titles, what its MOVEALL and MOVEREST lines do, and the title of the submenu of the
// scripts that share nothing with others.
#define IDS_PROPOSAL_WHAT 29414
#define IDS_PROPOSAL_KEPT 29415
#define IDS_PROPOSAL_AMPERSAND 29416
#define IDS_PROPOSAL_RULES 29417
// The last identifier: the tests take the next as one without text.
#define IDS_PROPOSAL_OTHER 29418

#include "KiteLuaMenuVersion.h"
