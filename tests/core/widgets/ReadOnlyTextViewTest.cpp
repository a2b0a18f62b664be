// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/ReadOnlyTextView.h"

#include <gtest/gtest.h>

#include "scripted/ScriptedPlatform.h"
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"

namespace quil {
namespace {

// Any edit becomes a view once the view is attached, whatever its template says.
TEST(ReadOnlyTextView, TurnsAnEditIntoAViewFilledOnlyByTransfer)
{
    ScriptedPlatform platform;
    TDialog dialog(nullptr, DialogTemplate(kSignInDialog));
    ASSERT_FALSE(dialog.Control(kTraineeNameEdit)->Definition().readOnlyView);
    auto* view = dialog.Attach<ReadOnlyTextView>(kTraineeNameEdit, 6);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->Definition().readOnlyView);
    EXPECT_EQ(dialog.Control(kTraineeNameEdit), view);

    view->SetText("Leaf spots");
    EXPECT_EQ(view->Text(), "Leaf s");
    for (char32_t typed : {U'a', U' ', U'\b', U'\r', U'\u00e9'}) {
        EXPECT_EQ(view->FilterChar(typed), "") << int(typed);
        view->TypeChar(typed);
    }
    EXPECT_EQ(view->Text(), "Leaf s");
    EXPECT_EQ(platform.beeps, 0);
}

}  // namespace
}  // namespace quil
