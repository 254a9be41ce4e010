// The Save-As dialog as the plug-in asks for it: the record that the platform's dialog gets,
// and what reaches the caller's buffer on Save and on Cancel.
#include "FinPIUtil.h"
#include "HostState.h"
#include "SimControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Calls FinPIUtil::WrenFX_SaveAsDialog with the platform's dialog replaced by a handler, and
// checks both sides of the call. Going in, the handler copies the record and the texts it points
// to into dialogs_; coming out, Run keeps the caller's buffer in result_. SetUp installs a dialog
// that is cancelled, so a test that wants a path chosen has to call Answer before Run.
std::u16string Text(const WCHAR* text) {
    return text ? std::u16string(FinPIChars(text)) : std::u16string();
}

// A filter list up to and including the terminator that closes it.
std::u16string FilterList(const WCHAR* filter) {
    std::u16string list;
    // A list ends at two zeros in a row, since single zeros separate its parts. The test on
    // `index` keeps the first unit from being compared with one before the list; an empty list
    // therefore comes back as two zeros, and a null pointer as no text at all.
    for (size_t index = 0; filter; ++index) {
        list += char16_t(filter[index]);
        if (index > 0 && filter[index] == 0 && filter[index - 1] == 0)
            break;
    }
    return list;
}

// What the dialog was given: the record as passed, and copies of the texts it points to.
struct SeenDialog {
    // The pointers in this copy may be compared but not followed once the call has returned; the
    // texts behind them are in the members below.
    OPENFILENAMEW record;
    std::u16string filter;
    std::u16string fileBuffer;
    std::u16string title;
    std::u16string defaultExtension;
};

class SaveAsDialog : public ::testing::Test {
protected:
    void SetUp() override {
        SimWin::Reset();
        HostState::moduleHandle =
            SimWin::RegisterModule(u"C:\\Finale\\Plug-ins\\KiteLuaMenuWin.fxt");
        // Finale's window exists, yet the dialog must not be owned by it.
        HostState::hostWindow = SimWin::CreateHostWindow();
        Answer(FALSE, u"");
    }
    // The host window is global state, so it is cleared lest later tests find this one's window.
    void TearDown() override { HostState::hostWindow = nullptr; }

    // Every dialog is recorded; a confirmed one returns `path` as the user's choice.
    void Answer(BOOL confirm, const std::u16string& path) {
        // `path` is captured by value because the handler runs after Answer has returned.
        SimWin::SetSaveAsHandler([this, confirm, path](OPENFILENAMEW& record) {
            SeenDialog seen;
            std::memcpy(&seen.record, &record, sizeof record);
            seen.filter = FilterList(record.lpstrFilter);
            // Takes all nMaxFile units instead of stopping at the first zero, so that the tests
            // also see what follows the proposed name.
            seen.fileBuffer = std::u16string(FinPIChars(record.lpstrFile), record.nMaxFile);
            seen.title = Text(record.lpstrTitle);
            seen.defaultExtension = Text(record.lpstrDefExt);
            dialogs_.push_back(seen);
            if (confirm)
                std::copy(path.begin(), path.end() + 1, record.lpstrFile);
            return confirm;
        });
    }

    short Run(const unsigned short* defaultName, const char16_t* extension,
              uint64_t capacity = 1024) {
        // The fill value is neither zero nor part of a path, which makes each unit that the call
        // writes or leaves alone visible.
        result_.assign(capacity, 0xBEEF);
        return FinPIUtil::WrenFX_SaveAsDialog(defaultName, FinPIUnits(extension),
                                              FinPIUnits(kFolder), result_.data(), capacity);
    }

    // at() throws when no dialog was shown, so a test that reads this without checking the count
    // first still fails cleanly.
    const SeenDialog& Dialog() const { return dialogs_.at(0); }
    std::u16string Result() const {
        return std::u16string(FinPIChars(result_.data()), result_.size());
    }

    static constexpr const char16_t* kFolder = u"C:\\Finale\\Plug-ins";
    std::vector<SeenDialog> dialogs_;
    std::vector<unsigned short> result_;
};

// A text and zeros up to `units`.
std::u16string Padded(const std::u16string& text, size_t units) {
    // `text` must not be longer than `units`: the difference is unsigned and would wrap to a huge
    // count.
    return text + std::u16string(units - text.size(), u'\0');
}

TEST_F(SaveAsDialog, GivesTheDialogTheRecordOfTheLayoutTemplate) {
    Run(FinPIUnits(u"KiteLuaMenuLayout"), u"txt");
    ASSERT_EQ(dialogs_.size(), 1u);
    const OPENFILENAMEW& record = Dialog().record;
    // The size of the whole structure in a 64-bit build, with the members up to FlagsEx.
    EXPECT_EQ(record.lStructSize, 152u);
    EXPECT_EQ(record.hwndOwner, nullptr);
    EXPECT_EQ(record.hInstance, nullptr);
    // The length is given because the text has zeros inside: 10 units, a zero, 5 units and two
    // zeros make 18.
    EXPECT_EQ(Dialog().filter, std::u16string(u"Text Files\0*.txt\0\0", 18));
    EXPECT_EQ(record.lpstrCustomFilter, nullptr);
    EXPECT_EQ(record.nMaxCustFilter, 0u);
    EXPECT_EQ(record.nFilterIndex, 0u);
    EXPECT_EQ(Dialog().fileBuffer, Padded(u"KiteLuaMenuLayout.txt", 1024));
    EXPECT_EQ(record.nMaxFile, 1024u);
    EXPECT_EQ(record.lpstrFileTitle, nullptr);
    EXPECT_EQ(record.nMaxFileTitle, 0u);
    // Compares addresses, not texts: the caller's folder pointer itself has to reach the dialog.
    EXPECT_EQ(reinterpret_cast<const void*>(record.lpstrInitialDir),
              reinterpret_cast<const void*>(kFolder));
    EXPECT_EQ(Dialog().title, u"Kite Lua Menu Organizer 1.07");
    EXPECT_EQ(record.Flags, static_cast<DWORD>(OFN_OVERWRITEPROMPT));
    EXPECT_EQ(record.nFileOffset, 0);
    EXPECT_EQ(record.nFileExtension, 0);
    EXPECT_EQ(Dialog().defaultExtension, u"txt");
    EXPECT_EQ(record.lCustData, 0);
    EXPECT_EQ(record.lpfnHook, nullptr);
    EXPECT_EQ(record.lpTemplateName, nullptr);
    EXPECT_EQ(record.pvReserved, nullptr);
    EXPECT_EQ(record.dwReserved, 0u);
    EXPECT_EQ(record.FlagsEx, 0u);
}

TEST_F(SaveAsDialog, OffersTheTextFilterOnlyForLowerCaseTxt) {
    const std::u16string textFiles(u"Text Files\0*.txt\0\0", 18);
    // The two zeros that FilterList returns for an empty list; the filter pointer is thus expected
    // to be set even when no filter is offered.
    const std::u16string noFilter(2, u'\0');
    const struct {
        const char* label;
        const char16_t* extension;
        std::u16string filter;
        std::u16string proposedName;
    } cases[] = {
        {"txt", u"txt", textFiles, u"Layout.txt"},   {"TXT", u"TXT", noFilter, u"Layout.TXT"},
        {"Txt", u"Txt", noFilter, u"Layout.Txt"},    {"ini", u"ini", noFilter, u"Layout.ini"},
        {"txt2", u"txt2", noFilter, u"Layout.txt2"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.label);
        dialogs_.clear();
        Run(FinPIUnits(u"Layout"), testCase.extension);
        ASSERT_EQ(dialogs_.size(), 1u);
        EXPECT_EQ(Dialog().filter, testCase.filter);
        // c_str() drops the zeros after the name, leaving the name alone to compare.
        EXPECT_EQ(std::u16string(Dialog().fileBuffer.c_str()), testCase.proposedName);
        EXPECT_EQ(Dialog().defaultExtension, testCase.extension);
    }
}

TEST_F(SaveAsDialog, WithoutADefaultNameProposesOnlyTheExtension) {
    Run(nullptr, u"txt");
    EXPECT_EQ(Dialog().fileBuffer, Padded(u".txt", 1024));
}

TEST_F(SaveAsDialog, ALongProposedNameIsCutToTheCapacity) {
    // With ".txt" the proposal would need 1,030 units and a terminator. Of the 1,024 available one
    // is the terminator, so 1,023 letters remain and the extension is lost entirely.
    const std::u16string name(1026, u'n');
    Run(FinPIUnits(name.c_str()), u"txt");
    EXPECT_EQ(Dialog().record.nMaxFile, 1024u);
    EXPECT_EQ(Dialog().fileBuffer, Padded(std::u16string(1023, u'n'), 1024));
}

TEST_F(SaveAsDialog, TheCapacityIsTheLongestPathTheDialogMayReturn) {
    Run(FinPIUnits(u"KiteLuaMenuLayout"), u"txt", 300);
    EXPECT_EQ(Dialog().record.nMaxFile, 300u);
    EXPECT_EQ(Dialog().fileBuffer, Padded(u"KiteLuaMenuLayout.txt", 300));
}

TEST_F(SaveAsDialog, TheTitleIsInTheUserInterfaceLanguage) {
    SimWin::SetUiLanguage(LANG_SPANISH);
    Run(FinPIUnits(u"KiteLuaMenuLayout"), u"txt");
    EXPECT_EQ(Dialog().title, u"Organizador de men\u00FAs para Kite Lua 1.07");
}

TEST_F(SaveAsDialog, WithoutTheModuleTitleTheTitleIsTheVersionAlone) {
    // No module is registered under this handle, so the title text is not found; the space before
    // the number remains because it comes with the version.
    HostState::moduleHandle = reinterpret_cast<HMODULE>(0x1234);
    Run(FinPIUnits(u"KiteLuaMenuLayout"), u"txt");
    EXPECT_EQ(Dialog().title, u" 1.07");
}

TEST_F(SaveAsDialog, SaveCopiesTheChosenPathIntoTheCallersBuffer) {
    Answer(TRUE, u"D:\\Scores\\My layout.txt");
    EXPECT_EQ(Run(FinPIUnits(u"KiteLuaMenuLayout"), u"txt"), 1);
    // The units behind the path are expected to be zero, not the fill value, so the call has to
    // write the whole buffer.
    EXPECT_EQ(Result(), Padded(u"D:\\Scores\\My layout.txt", 1024));
}

TEST_F(SaveAsDialog, CancelLeavesTheCallersBufferUntouched) {
    EXPECT_EQ(Run(FinPIUnits(u"KiteLuaMenuLayout"), u"txt"), 0);
    // Shows that the dialog did run, so the untouched buffer is the result of the cancel and not
    // of an early return.
    ASSERT_EQ(dialogs_.size(), 1u);
    EXPECT_EQ(Result(), std::u16string(1024, char16_t(0xBEEF)));
}

} // namespace
