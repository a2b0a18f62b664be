// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Lists the scenario files of one crop type in the current directory by
// their phrases, and moves through directories.

#include <optional>
#include <string>
#include <vector>

#include "widgets/CentredDialog.h"

namespace quil {

struct ScenarioListEntry {
    std::string fileName;
    std::string phrase;  // decoded, at most 25 characters
};

inline constexpr std::size_t kMaxScenarioEntries = 100;
inline constexpr std::size_t kListPhraseLength = 25;
inline constexpr int kChosenPhraseLength = 24;
inline constexpr const char* kParentDirectoryRow = "[..]";

// The phrase of a scenario file's header line, or nothing when the file
// cannot be opened or is not a scenario file.
std::optional<std::string> ReadScenarioPhrase(const std::string& path);
// What the dialog lists of the current directory, read in one pass: its
// subfolders (hidden ones left out) as rows of the directory list, and the
// scenario files that match the mask, in name order, at most 100.
struct FolderListing {
    std::string folder;
    std::vector<std::string> folderRows;
    std::vector<ScenarioListEntry> scenarios;
};
FolderListing ListFolder(const std::string& fileMask);

class ScenarioListDialog : public CentredDialog {
public:
    // scenarioPath holds the crop's file mask and receives the chosen name.
    ScenarioListDialog(TWindow* parent, std::string& scenarioPath);

    const std::vector<ScenarioListEntry>& Entries() const { return entries_; }
    void EvNotify(int controlId, TNotification notification) override;

protected:
    void SetupWindow() override;
    bool HandleCommand(int commandId) override;
    void Ok() override;

private:
    void FillLists();
    void ChooseRow();
    const ScenarioListEntry* FindEntry(const std::string& phrase) const;

    std::vector<ScenarioListEntry> entries_;
    std::string directorySpec_ = "*.*";
    std::string currentPhrase_;
    std::string fileMask_;
    std::string& scenarioPath_;
};

}  // namespace quil
