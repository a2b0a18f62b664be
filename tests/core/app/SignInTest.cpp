// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/FilteredEdit.h"
#include "app/SignInDialog.h"

#include "support/QuilSession.h"

namespace quil {
namespace {

using test::QuilSession;

// Each test scripts the dialog and its messages first and then calls Start(), which runs the
// script. Checks on the open fields therefore sit in the dialog body, and checks on what was
// stored come after Start().
class SignIn : public QuilSession {};

TEST_F(SignIn, OkWithAnEmptyFieldIsRefusedAndTheDialogStaysOpen)
{
    platform.ExpectDialog(kSignInDialog, "Quillomar for Windows", [](ScriptedDialog& d) {
        d.Press(IDOK_CONTROL);
        EXPECT_TRUE(d.IsOpen());
        d.Type(kTraineeNameEdit, "Ann").Press(IDOK_CONTROL);
        EXPECT_TRUE(d.IsOpen());
        d.Type(kStudentNumberEdit, "42").Press(IDOK_CONTROL);
        EXPECT_FALSE(d.IsOpen());
    });
    // Two of the three OK presses are refused: the first with both fields empty, the second with
    // only the name filled. The third signs in without a message.
    for (int i = 0; i < 2; ++i)
        platform.ExpectMessage("A name and student number must be entered.", "Please Note!")
            .WithIcon(TIcon::Exclamation)
            .WithButtons(TButtons::Ok);
    Start();
    EXPECT_EQ(window->session->traineeName, "Ann");
    EXPECT_EQ(window->session->studentNumber, "42");
    platform.ExpectScriptDone();
}

// The mirror of the case above, where the name came first: a number alone is not enough either.
TEST_F(SignIn, OnlyANumberIsRefusedToo)
{
    platform.ExpectDialog(kSignInDialog, std::nullopt, [](ScriptedDialog& d) {
        d.Type(kStudentNumberEdit, "42").Press(IDOK_CONTROL);
        EXPECT_TRUE(d.IsOpen());
        d.Type(kTraineeNameEdit, "Ann").Press(IDOK_CONTROL);
    });
    platform.ExpectMessage("A name and student number must be entered.", "Please Note!");
    Start();
    platform.ExpectScriptDone();
}

// Needs no window, as Passes is asked directly with a class and a character. The accented letters
// show that a letter here means a to z in either case.
TEST(FilteredEditClasses, CharactersPassByClass)
{
    // The sets probe the edges of each class. Digits and Letters also let blank, backspace and
    // both line break characters through, while Printable runs from blank to "~" and refuses tab
    // and 0x7f.
    const struct {
        CharClass charClass;
        const char32_t* accepted;
        const char32_t* refused;
    } cases[] = {
        {CharClass::Digits, U"0189 \b\n\r", U"aZ-.\u00e9~"},
        {CharClass::Letters, U"aAzZ \b\n\r", U"09-_\u00e9\u00c4"},
        {CharClass::Printable, U" !09AZaz~", U"\x7f\u00e9\u20ac\t"},
        {CharClass::LettersAndDigits, U"a0Z9 ", U"-.\u00e9_"},
    };
    for (const auto& c : cases) {
        // Each set ends at its zero character, so zero itself cannot be one of the cases.
        for (const char32_t* p = c.accepted; *p; ++p)
            EXPECT_TRUE(FilteredEdit::Passes(c.charClass, *p)) << int(c.charClass) << " " << int(*p);
        for (const char32_t* p = c.refused; *p; ++p)
            EXPECT_FALSE(FilteredEdit::Passes(c.charClass, *p)) << int(c.charClass) << " " << int(*p);
    }
}

TEST_F(SignIn, RefusedCharactersBeepAndAddNothing)
{
    platform.ExpectDialog(kSignInDialog, std::nullopt, [&](ScriptedDialog& d) {
        // The beep count runs on through the whole dialog, so each check includes the earlier
        // ones. The "9" is the first refusal, as the name takes no digits.
        d.Type(kTraineeNameEdit, "An9n");
        EXPECT_EQ(d.Text(kTraineeNameEdit), "Ann");
        EXPECT_EQ(platform.beeps, 1);
        // Typing goes on after the "Ann" already in the field. Only the accented letter is
        // dropped, with one beep, and the letters around it stay.
        d.Type(kTraineeNameEdit, " Ren\u00e9e");
        EXPECT_EQ(d.Text(kTraineeNameEdit), "Ann Rene");
        EXPECT_EQ(platform.beeps, 2);
        // The dash and the accented letter are both refused, which takes the count from 2 to 4.
        // The number field takes letters and blanks as well as digits.
        d.Type(kStudentNumberEdit, "S-12 \u00e4b");
        EXPECT_EQ(d.Text(kStudentNumberEdit), "S12 b");
        EXPECT_EQ(platform.beeps, 4);
        d.Press(IDOK_CONTROL);
    });
    Start();
    EXPECT_EQ(window->session->traineeName, "Ann Rene");
    EXPECT_EQ(window->session->studentNumber, "S12 b");
}

// The field shows the line break; the report's NAME and NUMBER lines must
// stay single lines, so each break is stored as one blank.
TEST_F(SignIn, EnterBreaksTheLineInsteadOfPressingOkAndIsStoredAsOneBlank)
{
    platform.ExpectDialog(kSignInDialog, std::nullopt, [](ScriptedDialog& d) {
        d.Type(kTraineeNameEdit, "Ann").PressEnter(kTraineeNameEdit).Type(kTraineeNameEdit, "Lee");
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.Text(kTraineeNameEdit), "Ann\r\nLee");
        // A break at the end is not trimmed: "7" and Enter are stored as "7" and a blank.
        d.Type(kStudentNumberEdit, "7").PressEnter(kStudentNumberEdit);
        EXPECT_TRUE(d.IsOpen());
        d.Press(IDOK_CONTROL);
    });
    Start();
    EXPECT_EQ(window->session->traineeName, "Ann Lee");
    EXPECT_EQ(window->session->studentNumber, "7 ");
}

TEST_F(SignIn, APastedLineBreakIsOneBreakInTheFieldAndOneBlankStored)
{
    platform.ExpectDialog(kSignInDialog, std::nullopt, [&](ScriptedDialog& d) {
        // All three styles of line break are pasted, CR LF, LF alone and CR alone, and each
        // becomes one CR LF in the field. CR LF must not count as two, or the stored name would
        // have two blanks after "Ann".
        d.Paste(kTraineeNameEdit, "Ann\r\nLee\nKim\rBo");
        EXPECT_EQ(d.Text(kTraineeNameEdit), "Ann\r\nLee\r\nKim\r\nBo");
        // Losing the dash does not end the paste: the digit and the break after it still arrive.
        d.Paste(kStudentNumberEdit, "S1-2\r\n");
        EXPECT_EQ(d.Text(kStudentNumberEdit), "S12\r\n");
        EXPECT_EQ(platform.beeps, 1) << "only the refused dash beeps";
        d.Press(IDOK_CONTROL);
    });
    Start();
    EXPECT_EQ(window->session->traineeName, "Ann Lee Kim Bo");
    EXPECT_EQ(window->session->studentNumber, "S12 ");
}

TEST_F(SignIn, APasteIsCutToFitAndNeverSplitsALineBreak)
{
    platform.ExpectDialog(kSignInDialog, std::nullopt, [&](ScriptedDialog& d) {
        // After 48 letters, "b" makes 49 and one place is left of the 50. The break needs two, so
        // the paste stops before it, and the "c" is dropped too although it would fit alone. The
        // whole cut gives one beep.
        d.Type(kTraineeNameEdit, std::string(48, 'a')).Paste(kTraineeNameEdit, "b\r\nc");
        EXPECT_EQ(d.Text(kTraineeNameEdit), std::string(48, 'a') + "b");
        EXPECT_EQ(platform.beeps, 1);
        d.Type(kStudentNumberEdit, "1").Press(IDOK_CONTROL);
    });
    Start();
    EXPECT_EQ(window->session->traineeName, std::string(48, 'a') + "b");
}

TEST_F(SignIn, OnlyBlanksAndLineBreaksAreRefusedLikeAnEmptyField)
{
    // In each row one field is good and the other holds only blanks or breaks, so a refusal can
    // come only from that other field.
    const struct {
        const char* name;
        const char* number;
    } cases[] = {
        {" ", "42"},
        {"Ann", "  "},
        {"\r\n", "42"},
        {"Ann", " \r\n \r\n"},
    };
    platform.ExpectDialog(kSignInDialog, std::nullopt, [&](ScriptedDialog& d) {
        for (const auto& c : cases) {
            // A refused OK leaves the fields as they were and a paste adds to what is there, so
            // both are emptied before the next row.
            d.Control(kTraineeNameEdit).SetText("");
            d.Control(kStudentNumberEdit).SetText("");
            d.Paste(kTraineeNameEdit, c.name).Paste(kStudentNumberEdit, c.number).Press(IDOK_CONTROL);
            EXPECT_TRUE(d.IsOpen()) << "name " << testing::PrintToString(c.name) << ", number "
                                    << testing::PrintToString(c.number);
        }
        // The last row left "Ann" and a number of blank, break, blank, break. Adding "7" makes
        // that number valid, and it is stored as four blanks and the "7", since leading blanks are
        // kept.
        d.Paste(kStudentNumberEdit, "7").Press(IDOK_CONTROL);
    });
    // One message for each refused row; the OK after the loop brings none.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        platform.ExpectMessage("A name and student number must be entered.", "Please Note!");
    Start();
    EXPECT_EQ(window->session->traineeName, "Ann");
    EXPECT_EQ(window->session->studentNumber, "    7") << "each line break one blank";
    platform.ExpectScriptDone();
}

TEST_F(SignIn, FieldsHoldFiftyCharacters)
{
    platform.ExpectDialog(kSignInDialog, std::nullopt, [&](ScriptedDialog& d) {
        // Typing 55 letters refuses the last five one by one, with a beep each, unlike a paste
        // that is cut with a single beep. The 50 digits fit exactly and add no beep.
        d.Type(kTraineeNameEdit, std::string(55, 'a')).Type(kStudentNumberEdit, std::string(50, '1'));
        EXPECT_EQ(d.Text(kTraineeNameEdit).size(), 50u);
        EXPECT_EQ(platform.beeps, 5);
        d.Press(IDOK_CONTROL);
    });
    Start();
    EXPECT_EQ(window->session->traineeName, std::string(50, 'a'));
    EXPECT_EQ(window->session->studentNumber, std::string(50, '1'));
}

// Escape or the close box would otherwise sign in with nothing, and the
// report would carry an empty name and number.
TEST_F(SignIn, EscapeAndTheCloseBoxAreRefusedWithEmptyFieldsAndSignInWithFilledOnes)
{
    // Lambdas without captures convert to plain function pointers, so both ways of leaving the
    // dialog can share one script.
    const struct {
        const char* how;
        void (*dismiss)(ScriptedDialog&);
    } ways[] = {
        {"close box", [](ScriptedDialog& d) { d.PressCloseBox(); }},
        {"Escape", [](ScriptedDialog& d) { d.PressEscape(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        // Capturing `way` by reference is enough because Start() runs the script within the same
        // round of the loop.
        platform.ExpectDialog(kSignInDialog, std::nullopt, [&way](ScriptedDialog& d) {
            way.dismiss(d);
            EXPECT_TRUE(d.IsOpen());
            d.Type(kTraineeNameEdit, "Ann");
            way.dismiss(d);
            EXPECT_TRUE(d.IsOpen());
            d.Type(kStudentNumberEdit, "42");
            way.dismiss(d);
            EXPECT_FALSE(d.IsOpen());
        });
        // The first two dismissals are refused, with nothing filled and then with the number still
        // empty. The third acts as OK.
        for (int i = 0; i < 2; ++i)
            platform.ExpectMessage("A name and student number must be entered.", "Please Note!");
        Start();
        EXPECT_EQ(window->session->traineeName, "Ann");
        EXPECT_EQ(window->session->studentNumber, "42");
        // One second after signing in the backdrop closes, so leaving by Escape or the close box
        // continues the start-up just as OK does.
        platform.Advance(1000);
        EXPECT_FALSE(window->Backdrop()->IsCreated());
        platform.ExpectScriptDone();
        // Destroys this round's window so that the next way begins with a start-up of its own.
        window.reset();
    }
}

}  // namespace
}  // namespace quil
