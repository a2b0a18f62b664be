// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ScenarioListDialog.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

#include "resources/DialogTemplates.h"
#include "widgets/FilteredEdit.h"
#include "app/QuilWindow.h"
#include "files/DirectoryListing.h"
#include "base/Utf8.h"
#include "resources/DialogIds.h"
#include "files/FileBytes.h"
#include "scenario/TextDecoding.h"

namespace quil {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kTagWordLength = 15;
constexpr const char* kTagPrefix = "Quillomar";
constexpr std::size_t kTagPrefixLength = 9;
constexpr std::size_t kPhraseByteLimit = kListPhraseLength * 4;

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// File masks match without regard to case, as on the systems scenarios come from.
bool MatchesMask(std::string_view name, std::string_view mask)
{
    std::size_t n = 0;
    std::size_t m = 0;
    std::size_t starMask = std::string::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || Lower(mask[m]) == Lower(name[n]))) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == '*') {
            starMask = m++;
            starName = n;
        } else if (starMask != std::string::npos) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*')
        ++m;
    return m == mask.size();
}

bool IsBlank(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A line cut at the byte limit may end inside a UTF-8 character; that piece
// must not make the whole phrase read as Windows-1252.
std::string DecodePhrase(std::string bytes, bool cut)
{
    if (cut && !IsValidUtf8(bytes)) {
        for (std::size_t drop = 1; drop <= 3 && drop < bytes.size(); ++drop) {
            if (IsValidUtf8(std::string_view(bytes).substr(0, bytes.size() - drop))) {
                bytes.resize(bytes.size() - drop);
                break;
            }
        }
    }
    return Utf8Truncate(DecodeText(bytes), kListPhraseLength);
}

std::string DirectoryRow(const std::string& name)
{
    std::string row;
    row.reserve(name.size() + 2);
    row += '[';
    row += name;
    row += ']';
    return row;
}

}  // namespace

std::optional<std::string> ReadScenarioPhrase(const std::string& path)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenRegularFile(path), std::fclose);
    if (!file)
        return std::nullopt;
    std::FILE* in = file.get();
    int c = std::getc(in);
    while (c != EOF && IsBlank(c))
        c = std::getc(in);
    std::string word;
    while (c != EOF && !IsBlank(c) && word.size() < kTagWordLength) {
        word.push_back(static_cast<char>(c));
        c = std::getc(in);
    }
    if (word.compare(0, kTagPrefixLength, kTagPrefix) != 0 || word.size() < kTagPrefixLength)
        return std::nullopt;
    while (c == ' ')
        c = std::getc(in);
    // The limit counts characters of the decoded text; a character takes at
    // most four bytes.
    std::string bytes;
    while (c != EOF && c != '\n' && bytes.size() < kPhraseByteLimit) {
        bytes.push_back(static_cast<char>(c));
        c = std::getc(in);
    }
    const bool cut = c != EOF && c != '\n';
    if (!cut && !bytes.empty() && bytes.back() == '\r')
        bytes.pop_back();
    return DecodePhrase(std::move(bytes), cut);
}

FolderListing ListFolder(const std::string& fileMask)
{
    FolderListing listing;
    std::error_code error;
    const fs::path current = fs::current_path(error);
    std::vector<std::string> folders;
    std::vector<std::string> files;
    if (auto entries = ReadDirectory(current.string())) {
        for (auto& entry : *entries) {
            if (entry.kind == TEntryKind::Directory) {
                if (!entry.name.starts_with('.'))  // hidden folders stay hidden
                    folders.push_back(std::move(entry.name));
            } else if (entry.kind == TEntryKind::RegularFile && MatchesMask(entry.name, fileMask)) {
                files.push_back(std::move(entry.name));  // a FIFO or device is never opened
            }
        }
    }
    // Directory order is the name order, so that listings are the same on every machine.
    std::sort(folders.begin(), folders.end());
    std::sort(files.begin(), files.end());

    listing.folder = current.string();
    listing.folderRows.reserve(folders.size() + 1);
    if (current.has_parent_path() && current != current.root_path())
        listing.folderRows.push_back(kParentDirectoryRow);
    for (const auto& name : folders)
        listing.folderRows.push_back(DirectoryRow(name));
    for (const auto& name : files) {
        if (listing.scenarios.size() == kMaxScenarioEntries)
            break;
        if (std::optional<std::string> phrase = ReadScenarioPhrase(name))
            listing.scenarios.push_back({name, std::move(*phrase)});
    }
    return listing;
}

ScenarioListDialog::ScenarioListDialog(TWindow* parent, std::string& scenarioPath)
    : CentredDialog(parent, DialogTemplate(kScenarioListDialog)), fileMask_(scenarioPath), scenarioPath_(scenarioPath)
{
    Attach<FilteredEdit>(kSelectedScenarioEdit, CharClass::Printable, kChosenPhraseLength);
}

void ScenarioListDialog::SetupWindow()
{
    CentredDialog::SetupWindow();
    FillLists();
    // Selected for the eye only: the Selected Scenario field stays empty.
    if (Control(kScenarioList)->Count() > 0)
        Control(kScenarioList)->SetSelection(0);
}

void ScenarioListDialog::FillLists()
{
    if (directorySpec_ != "*.*") {
        std::error_code error;
        fs::current_path(directorySpec_, error);  // a directory that went away keeps us where we are
        directorySpec_ = "*.*";
    }
    FolderListing listing = ListFolder(fileMask_);
    Control(kCurrentDirectoryStatic)->SetText(listing.folder);
    // Each list is filled in one step: the platform shows it once, not once a row.
    Control(kDirectoryList)->SetRows(std::move(listing.folderRows));
    entries_ = std::move(listing.scenarios);
    std::vector<std::string> phrases;
    phrases.reserve(entries_.size());
    for (const auto& entry : entries_)
        phrases.push_back(entry.phrase);
    Control(kScenarioList)->SetRows(std::move(phrases));
}

const ScenarioListEntry* ScenarioListDialog::FindEntry(const std::string& phrase) const
{
    auto found = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.phrase == phrase; });
    return found == entries_.end() ? nullptr : &*found;
}

void ScenarioListDialog::ChooseRow()
{
    TControl* list = Control(kScenarioList);
    currentPhrase_ = Utf8Truncate(list->SelectedText(), kListPhraseLength);
    if (const ScenarioListEntry* entry = FindEntry(currentPhrase_))
        scenarioPath_ = entry->fileName;
    Control(kSelectedScenarioEdit)->SetText(currentPhrase_);
}

void ScenarioListDialog::EvNotify(int controlId, TNotification notification)
{
    if (controlId == kScenarioList) {
        // Space and Enter choose the row under the cursor as a click does:
        // the first row, selected when the dialog opens, has no other
        // keyboard way in. After Enter the default button loads it.
        if (notification == TNotification::SelectionChange || notification == TNotification::Space ||
            notification == TNotification::Enter) {
            ChooseRow();
        } else if (notification == TNotification::DoubleClick) {
            ChooseRow();
            Ok();
        }
    } else if (controlId == kDirectoryList) {
        TControl* list = Control(kDirectoryList);
        if (notification == TNotification::FocusLost) {
            list->SetSelection(-1);
        } else if (list->Selection() >= 0) {
            const std::string row = list->SelectedText();
            directorySpec_ = row.size() >= 2 ? row.substr(1, row.size() - 2) : row;
            FillLists();
        }
    }
}

bool ScenarioListDialog::HandleCommand(int commandId)
{
    if (commandId == kHelpButton) {
        Platform().ShowHelp(kHelpFile, "Choose Scenario");
        return true;
    }
    return CentredDialog::HandleCommand(commandId);
}

void ScenarioListDialog::Ok()
{
    currentPhrase_ = Utf8Truncate(Control(kSelectedScenarioEdit)->Text(), kChosenPhraseLength);
    const ScenarioListEntry* entry = FindEntry(currentPhrase_);
    if (!entry)
        return;
    scenarioPath_ = entry->fileName;
    EndDialog(IDOK);
}

}  // namespace quil
