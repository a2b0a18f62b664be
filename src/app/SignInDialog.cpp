// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SignInDialog.h"

#include "resources/DialogTemplates.h"
#include "widgets/FilteredEdit.h"
#include "base/Utf8.h"
#include "resources/DialogIds.h"

namespace quil {

namespace {

// A name or number stays one line in the report: each line break in it,
// typed or pasted, is stored as one blank.
std::string OneLine(const std::string& text)
{
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            line += ' ';
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += text[i];
        }
    }
    return line;
}

bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \r\n") == std::string::npos;
}

std::string StoredField(const std::string& text)
{
    return Utf8Truncate(OneLine(text), kSignInFieldLength);
}

}  // namespace

SignInDialog::SignInDialog(TWindow* parent, SignInBuffer& buffer) : TDialog(parent, DialogTemplate(kSignInDialog)), buffer_(buffer)
{
    Attach<FilteredEdit>(kTraineeNameEdit, CharClass::Letters, kSignInFieldLength);
    Attach<FilteredEdit>(kStudentNumberEdit, CharClass::LettersAndDigits, kSignInFieldLength);
}

void SignInDialog::TransferIn()
{
    Control(kTraineeNameEdit)->SetText(buffer_.traineeName);
    Control(kStudentNumberEdit)->SetText(buffer_.studentNumber);
}

void SignInDialog::TransferOut()
{
    buffer_.traineeName = StoredField(Control(kTraineeNameEdit)->Text());
    buffer_.studentNumber = StoredField(Control(kStudentNumberEdit)->Text());
}

void SignInDialog::Ok()
{
    // Blanks and line breaks alone are no name or number.
    if (IsBlank(Control(kTraineeNameEdit)->Text()) || IsBlank(Control(kStudentNumberEdit)->Text())) {
        ShowMessage(this, "A name and student number must be entered.", "Please Note!");
        return;
    }
    TDialog::Ok();
}

void SignInDialog::Cancel()
{
    Ok();
}

void SignInDialog::EvClose()
{
    Ok();
}

}  // namespace quil
