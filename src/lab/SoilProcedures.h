// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the laboratory does with the collected soil: examining it, extracting
// nematodes by one of two methods, baiting, and the referrals. A soil
// nematode extraction shown unlocks the field's nematode count.

#include "lab/ProcedureDialog.h"

namespace quil {

// Either method offers "Nematode Extraction", which unlocks the field's nematode count.
bool HasNematodeExtraction(const SoilRecord& soil);

class SoilProcedures : public ProcedureDialog {
public:
    // entry is the bench row, "Soil".
    SoilProcedures(TWindow* parent, const std::string& entry, SoilRecord& soil, TraineeSession& session);

protected:
    void TransferIn() override;
    bool HandleCommand(int commandId) override;

private:
    void ExtractNematodes();

    std::string entry_;
    SoilRecord& soil_;
};

// The choice of extraction method: ends with the method's button number, or
// anything else for none.
class NematodeMethodsDialog : public CentredDialog {
public:
    NematodeMethodsDialog(TWindow* parent, const SoilRecord& soil);

protected:
    void TransferIn() override;
    bool HandleCommand(int commandId) override;

private:
    const SoilRecord& soil_;
};

}  // namespace quil
