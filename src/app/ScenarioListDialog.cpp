#include "app/ScenarioListDialog.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/FilteredEdit.h"
#include "app/QuilWindow.h"
#include "resources/DialogIds.h"
#include "scenario/TextDecoding.h"

namespace quil {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kTagWordLength = 15;
constexpr const char* kTagPrefix = "Quillomar";
constexpr std::size_t kTagPrefixLength = 9;

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// File masks match without regard to case, as on the systems scenarios come from.
bool MatchesMask(const std::string& name, const std::string& mask)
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

std::string DirectoryRow(const std::string& name)
{
    return "[" + name + "]";
}

}  // namespace

std::optional<std::string> ReadScenarioPhrase(const std::string& path)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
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
    std::string phrase;
    while (c != EOF && c != '\n' && phrase.size() < kListPhraseLength) {
        phrase.push_back(static_cast<char>(c));
        c = std::getc(in);
    }
    if (!phrase.empty() && phrase.back() == '\r')
        phrase.pop_back();
    return phrase;
}

std::vector<ScenarioListEntry> ListScenarioFiles(const std::string& fileMask)
{
    std::error_code error;
    std::vector<std::string> files;
    for (fs::directory_iterator it(fs::current_path(error), fs::directory_options::skip_permission_denied,
                                   error),
         end;
         !error && it != end; it.increment(error)) {
        std::error_code typeError;
        const std::string name = it->path().filename().string();
        if (!it->is_directory(typeError) && MatchesMask(name, fileMask))
            files.push_back(name);
    }
    // Directory order is the name order, so that listings are the same on every machine.
    std::sort(files.begin(), files.end());
    std::vector<ScenarioListEntry> entries;
    for (const auto& name : files) {
        if (entries.size() == kMaxScenarioEntries)
            break;
        if (std::optional<std::string> phrase = ReadScenarioPhrase(name))
            entries.push_back({name, DecodeText(*phrase)});
    }
    return entries;
}

ScenarioListDialog::ScenarioListDialog(TWindow* parent, std::string& scenarioPath)
    : CentredDialog(parent, kScenarioListDialog), fileMask_(scenarioPath), scenarioPath_(scenarioPath)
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
    FillDirectoryList();
    FillScenarioList();
}

void ScenarioListDialog::FillDirectoryList()
{
    if (directorySpec_ != "*.*") {
        std::error_code error;
        fs::current_path(directorySpec_, error);  // a directory that went away keeps us where we are
        directorySpec_ = "*.*";
    }
    std::error_code error;
    const fs::path current = fs::current_path(error);
    Control(kCurrentDirectoryStatic)->SetText(current.string());

    std::vector<std::string> names;
    for (fs::directory_iterator it(current, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (it->is_directory(typeError))
            names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    TControl* list = Control(kDirectoryList);
    list->ClearList();
    if (current.has_parent_path() && current != current.root_path())
        list->AddString(kParentDirectoryRow);
    for (const auto& name : names)
        list->AddString(DirectoryRow(name));
}

void ScenarioListDialog::FillScenarioList()
{
    entries_ = ListScenarioFiles(fileMask_);
    TControl* list = Control(kScenarioList);
    list->ClearList();
    for (const auto& entry : entries_)
        list->AddString(entry.phrase);
}

const ScenarioListEntry* ScenarioListDialog::FindEntry(const std::string& phrase) const
{
    auto found = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.phrase == phrase; });
    return found == entries_.end() ? nullptr : &*found;
}

void ScenarioListDialog::ChooseRow()
{
    TControl* list = Control(kScenarioList);
    currentPhrase_ = list->SelectedText().substr(0, kListPhraseLength);
    if (const ScenarioListEntry* entry = FindEntry(currentPhrase_))
        scenarioPath_ = entry->fileName;
    Control(kSelectedScenarioEdit)->SetText(currentPhrase_);
}

void ScenarioListDialog::EvNotify(int controlId, TNotification notification)
{
    if (controlId == kScenarioList) {
        if (notification == TNotification::SelectionChange) {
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
    currentPhrase_ = Control(kSelectedScenarioEdit)->Text().substr(0, kChosenPhraseLength);
    const ScenarioListEntry* entry = FindEntry(currentPhrase_);
    if (!entry)
        return;
    scenarioPath_ = entry->fileName;
    EndDialog(IDOK);
}

}  // namespace quil
