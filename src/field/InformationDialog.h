// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The dialogs that show one finding: 421 for a free one, 416 for one with its
// cost. Both offer the finding's picture and video when it has them.

#include <string>

#include "widgets/CentredDialog.h"

namespace quil {

// The dialog's own copy of what it shows.
struct FindingBuffer {
    std::string text;
    std::string pictureFile;
    std::string videoFile;
};

class InformationDialog : public CentredDialog {
public:
    InformationDialog(TWindow* parent, FindingBuffer buffer, const std::string& caption);

protected:
    InformationDialog(TWindow* parent, int templateId, const char* helpKeyword, FindingBuffer buffer,
                      const std::string& caption);

    void TransferIn() override;
    bool HandleCommand(int commandId) override;

private:
    const char* helpKeyword_;
    FindingBuffer buffer_;
};

class CostedInformationDialog : public InformationDialog {
public:
    CostedInformationDialog(TWindow* parent, FindingBuffer buffer, std::string cost, const std::string& caption);

protected:
    void TransferIn() override;

private:
    std::string cost_;
};

}  // namespace quil
