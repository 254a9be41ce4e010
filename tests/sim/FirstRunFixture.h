// What the first-run tests share: a fresh simulated Windows with the plug-in loaded from a
// scratch folder of this machine, message boxes and Save-As dialogs recorded as the plug-in
// shows them, and the files that end up in a folder.
#pragma once

#include "HostState.h"
#include "MenuFixture.h"
#include "SimControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace FirstRunFixture {

// Each line followed by CR LF, as text mode writes it.
inline std::string CrlfLines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
}

inline std::u16string Utf16(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

inline const unsigned short* Units(const std::u16string& text) {
    return FinPIUnits(text.c_str());
}

// A text as the platform holds it; null reads as the empty text.
inline std::u16string Text(const WCHAR* text) {
    return text ? std::u16string(FinPIChars(text)) : std::u16string();
}

// The names of the entries of a folder.
inline std::set<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// `top` and folders nested below it, each name of up to 200 units, made on disk until the
// deepest one's Windows path is `windowsUnits` long, past MAX_PATH if asked; returns it.
inline std::filesystem::path MakeNestedFolders(const std::filesystem::path& top,
                                               size_t windowsUnits) {
    std::filesystem::path folder = top;
    const size_t topUnits = SimWin::WindowsPath(top.string()).size();
    size_t remaining = windowsUnits > topUnits ? windowsUnits - topUnits : 0;
    while (remaining > 0) {
        size_t step = std::min<size_t>(remaining, 201);
        if (remaining - step == 1)
            --step;
        folder /= std::string(step - 1, 'f');
        remaining -= step;
    }
    std::filesystem::create_directories(folder);
    return folder;
}

// A Lua plug-in's menu under "Plug-ins", the first menu that main-menu searches look at.
inline std::vector<MenuFixture::Item> BarWithLuaMenu(const std::u16string& luaName,
                                                     std::vector<MenuFixture::Item> luaItems) {
    std::vector<MenuFixture::Item> bar = MenuFixture::FillerMenus();
    bar.push_back(MenuFixture::Popup(u"Plug-ins", {MenuFixture::Leaf(800, u"Other plug-in..."),
                                                   MenuFixture::Popup(luaName, luaItems)}));
    return bar;
}

class FirstRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        SimWin::Reset();
        char pattern[] = "/tmp/klm-firstrun-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        HostState::moduleHandle =
            SimWin::RegisterModule(Utf16(SimWin::WindowsPath(folder_ + "/KiteLuaMenuWin.fxt")));
        HostState::hostVersion = 0x1B000000;
        SimWin::SetMessageBoxHandler([this](const SimWin::MessageBoxCall& call) {
            messages_.push_back(call);
            return call.type == MB_YESNO ? answer_ : IDOK;
        });
    }
    void TearDown() override {
        SimWin::Reset();
        HostState::moduleHandle = nullptr;
        HostState::hostWindow = nullptr;
        std::filesystem::remove_all(folder_);
    }

    // The module's folder on this machine, and a path in it as the plug-in sees it.
    std::filesystem::path Folder() const { return folder_; }
    std::string WindowsFolder() const { return SimWin::WindowsPath(folder_); }
    std::string WindowsPathIn(const std::string& relative) const {
        return WindowsFolder() + "\\" + relative;
    }
    std::filesystem::path LayoutFile() const { return Folder() / "KiteLuaMenuLayout.txt"; }

    std::vector<SimWin::MessageBoxCall> messages_;
    int answer_ = IDNO;

private:
    std::string folder_;
};

} // namespace FirstRunFixture
