// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sign-in: the trainee's name and student number. There is no Cancel
// button: Escape and the close box are taken as OK, so that nothing signs
// in with empty fields and the report always names its trainee.

#include <string>

#include "platform/Dialog.h"

namespace quil {

struct SignInBuffer {
    std::string traineeName;
    std::string studentNumber;
};

inline constexpr int kSignInFieldLength = 50;  // 51 characters with the terminator

class SignInDialog : public TDialog {
public:
    SignInDialog(TWindow* parent, SignInBuffer& buffer);

    void EvClose() override;

protected:
    void Ok() override;
    void Cancel() override;
    void TransferIn() override;
    void TransferOut() override;

private:
    SignInBuffer& buffer_;
};

}  // namespace quil
