// Access keys for the titles of one menu, and the titles as a layout line writes them.
#pragma once

#include <string>
#include <vector>

// The unit of each title to mark as its access key, or std::u16string::npos where no letter or
// digit of it is left free. In menu order, each title takes the first free one of: the first
// unit of each of its words, then any other letter or digit. `taken`: the keys that the menu's
// other items already use (lower case).
std::vector<size_t> ChooseAccessKeys(const std::vector<std::u16string>& titles,
                                     std::u16string taken);

// The title as a menu text: "&" before the access key, and every "&" of the title doubled.
std::u16string MarkedTitle(const std::u16string& title, size_t accessKey);

// The access key that a menu text marks, in lower case; 0 for none ("&&" is a plain "&").
char16_t MarkedAccessKey(const std::u16string& menuText);
