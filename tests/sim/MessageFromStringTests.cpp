// Message boxes with a text of the string table: the caption "Finale", the owner and buttons
// the caller asks for, and the user's answer.
#include "FinPIUtil.h"
#include "HostState.h"
#include "SimControl.h"
#include "StringIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives FinPIUtil::MessageFromString with the platform's message box replaced by a handler that
// records each call in boxes_ and returns a chosen answer. SetUp resets the simulation, registers
// a module, makes an owner window and answers IDOK until a test asks for another answer. The tests
// then compare the recorded owner, text, caption and type, or the value that came back.
class MessageFromString : public ::testing::Test {
protected:
    void SetUp() override {
        SimWin::Reset();
        HostState::moduleHandle =
            SimWin::RegisterModule(u"C:\\Finale\\Plug-ins\\KiteLuaMenuWin.fxt");
        owner_ = SimWin::CreateHostWindow();
        AnswerWith(IDOK);
    }

    void AnswerWith(int answer) {
        // The handler writes to this fixture's boxes_; calling AnswerWith again changes the answer
        // but keeps the calls recorded so far.
        SimWin::SetMessageBoxHandler([this, answer](const SimWin::MessageBoxCall& call) {
            boxes_.push_back(call);
            return answer;
        });
    }

    HWND owner_ = nullptr;
    std::vector<SimWin::MessageBoxCall> boxes_;
};

TEST_F(MessageFromString, ShowsTheTextWithCaptionFinaleOwnerAndButtons) {
    const struct {
        short type;
        int id;
        std::u16string text;
    } cases[] = {
        {MB_OK, IDS_LAYOUT_MISSING,
         u"The menu layout file for KiteLuaMenu does not exist. No action taken."},
        {MB_YESNO, IDS_ASK_CREATE_TEMPLATE,
         u"The menu layout file for KiteLuaMenu does not exist. Would you like to create a "
         u"template from your existing menu?"},
    };
    for (const auto& testCase : cases) {
        // Cleared for each case, so that the size check counts this case's box alone and index 0
        // is its box.
        boxes_.clear();
        FinPIUtil::MessageFromString(owner_, testCase.type, testCase.id);
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0].owner, owner_);
        EXPECT_EQ(boxes_[0].text, testCase.text);
        EXPECT_EQ(boxes_[0].caption, u"Finale");
        EXPECT_EQ(boxes_[0].type, static_cast<UINT>(testCase.type));
    }
}

TEST_F(MessageFromString, ShowsSpanishTextsWithTheSameCaption) {
    SimWin::SetUiLanguage(LANG_SPANISH);
    FinPIUtil::MessageFromString(owner_, MB_OK, IDS_LAYOUT_MISSING);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, u"No existe el archivo de la composici\u00F3n de men\u00FAs para "
                              u"KiteLuaMenu. No se hizo nada.");
    EXPECT_EQ(boxes_[0].caption, u"Finale");
}

TEST_F(MessageFromString, AnIdentifierWithoutTextShowsAnEmptyBox) {
    // One past an identifier of the table: the missing text does not suppress the box, and the
    // caption does not depend on it.
    FinPIUtil::MessageFromString(owner_, MB_OK, IDS_PROPOSAL_OTHER + 1);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, u"");
    EXPECT_EQ(boxes_[0].caption, u"Finale");
}

TEST_F(MessageFromString, ReturnsTheAnswerCutTo16Bits) {
    const struct {
        int answer;
        short expected;
    } cases[] = {
        {IDYES, 6},   {IDNO, 7},         {IDOK, 1},
        {0x10006, 6}, {0x12345, 0x2345}, {0x8001, static_cast<short>(-32767)},
    };
    // Only the low 16 bits survive, read as signed: 0x10006 gives 6, and 0x8001 is 32769, which
    // gives 32769 - 65536 = -32767.
    for (const auto& testCase : cases) {
        AnswerWith(testCase.answer);
        EXPECT_EQ(FinPIUtil::MessageFromString(owner_, MB_YESNO, IDS_ASK_CREATE_TEMPLATE),
                  testCase.expected)
            << testCase.answer;
    }
}

} // namespace
