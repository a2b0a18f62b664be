#include "app/SignInDialog.h"

#include "app/FilteredEdit.h"
#include "platform/Utf8.h"
#include "resources/DialogIds.h"

namespace quil {

SignInDialog::SignInDialog(TWindow* parent, SignInBuffer& buffer) : TDialog(parent, kSignInDialog), buffer_(buffer)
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
    buffer_.traineeName = Utf8Truncate(Control(kTraineeNameEdit)->Text(), kSignInFieldLength);
    buffer_.studentNumber = Utf8Truncate(Control(kStudentNumberEdit)->Text(), kSignInFieldLength);
}

void SignInDialog::Ok()
{
    if (Control(kTraineeNameEdit)->Text().empty() || Control(kStudentNumberEdit)->Text().empty()) {
        ShowMessage(this, "A name and student number must be entered.", "Please Note!");
        return;
    }
    TDialog::Ok();
}

}  // namespace quil
