// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// quil-texts: every text of the dialog templates and menu resources, and the
// patterns of the texts put together at run time (the program's and the case
// editor's), one QT_TRANSLATE_NOOP line each, for lupdate to put in the
// translations. The
// core holds its texts in English as data; the Qt layer looks them up by
// these contexts as it shows them.

#include <iostream>
#include <set>
#include <string>
#include <utility>

#include <cerrno>

#include "files/FileError.h"
#include "resources/ComposedTexts.h"
#include "CheckTexts.h"
#include "CaseOutline.h"
#include "OutlineTexts.h"
#include "scenario/CropTypes.h"
#include "platform/DialogTemplate.h"
#include "resources/DialogTemplates.h"
#include "platform/Menu.h"
#include "resources/FieldMenus.h"
#include "resources/Menus.h"

namespace {

using Texts = std::set<std::pair<std::string, std::string>>;

std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        default: out += c;
        }
    }
    return out + "\"";
}

bool HasWords(const std::string& text)
{
    for (const char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            return true;
    return false;
}

// A menu item's words as a window the item opens is captioned with them:
// no "&", no "..." and no key after a tab ("&Initial Scenario Information").
std::string Reduced(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size() && text[i] != '\t'; ++i)
        if (text[i] != '&' || (i + 1 < text.size() && text[i + 1] == '&'))
            out += text[i];
    while (!out.empty() && (out.back() == '.' || out.back() == ' '))
        out.pop_back();
    return out;
}

// The plant parts and the soil as the action menu's popups name them
// ("Examine &Leaves" collects "Leaves").
void AddParts(const quil::TMenu& menu, Texts& texts)
{
    for (int position = 0; position < menu.ItemCount(); ++position) {
        const std::string title = Reduced(menu.ItemAt(position)->text);
        if (menu.ItemAt(position)->IsPopup() && title.starts_with("Examine "))
            texts.emplace(quil::composed::kPart, title.substr(8));
    }
}

void AddMenu(const quil::TMenu& menu, Texts& texts)
{
    for (int position = 0; position < menu.ItemCount(); ++position) {
        const quil::TMenuItem& item = *menu.ItemAt(position);
        if (HasWords(item.text)) {
            texts.emplace("Menu", item.text);
            texts.emplace("Caption", Reduced(item.text));
        }
        if (item.IsPopup())
            AddMenu(*item.popup, texts);
    }
}

}  // namespace

int main()
{
    Texts texts;
    // Dialog numbers are below 10000; tests register theirs above.
    for (int id = 0; id < 10000; ++id) {
        const quil::TDialogTemplate* dialog = quil::FindDialogTemplate(id);
        if (!dialog)
            continue;
        if (HasWords(dialog->caption))
            texts.emplace("Caption", dialog->caption);
        for (const quil::TControlTemplate& control : dialog->controls)
            if (control.kind != quil::TControlKind::Edit && control.kind != quil::TControlKind::ListBox &&
                control.kind != quil::TControlKind::ComboBox && control.kind != quil::TControlKind::Icon &&
                HasWords(control.text))
                texts.emplace("Dialog", control.text);
    }
    for (const int id : {quil::kNotepadMenu, quil::kMainMenu, quil::kLabMenu, quil::kPictureMenu,
                         quil::kSolutionMenu})
        if (auto menu = quil::LoadMenuResource(id))
            AddMenu(*menu, texts);
    for (int id = quil::kFirstActionMenu; id <= quil::kLastActionMenu; ++id)
        if (auto menu = quil::LoadActionMenu(id)) {
            AddMenu(*menu, texts);
            AddParts(*menu, texts);
        }
    if (auto ask = quil::LoadAskMenu())
        AddMenu(*ask, texts);
    // The field view's caption after loading.
    for (const quil::CropType& crop : quil::CropTypeTable())
        texts.emplace("Caption", crop.caption);

    // The texts put together at run time, and the reasons a file could not be written.
    for (const quil::TextPattern* pattern : quil::ComposedTexts())
        texts.emplace(pattern->context, pattern->text);
    for (const int error : {EACCES, ENOSPC, EFBIG, EROFS, ENOENT, ENOTDIR, EISDIR, ENAMETOOLONG, EIO, 0})
        texts.emplace(quil::composed::kReason, quil::FileErrorText(error));
    texts.emplace(quil::composed::kPart, "Soil");
    for (const char* reason : quil::composed::kPrintReasons)
        texts.emplace(quil::composed::kReason, reason);
    for (const char* method : {quil::composed::kCentrifugeFlotation, quil::composed::kBaermannFunnel,
                               quil::composed::kBaermannFunnelShort})
        texts.emplace("Caption", method);
    // The case editor's: the checks' messages and the outline's names.
    for (const quil::TextPattern* pattern : quil::CheckTexts())
        texts.emplace(pattern->context, pattern->text);
    for (const char* word : quil::CheckWords())
        texts.emplace(quil::check::kContext, word);
    for (const quil::TextPattern* pattern : quil::OutlineTexts())
        texts.emplace(pattern->context, pattern->text);
    texts.emplace(quil::outline::kContext, quil::outline::kCase);
    for (const std::string& label : quil::FieldLabels())
        texts.emplace(quil::outline::kContext, label);

    std::cout << "// Generated by quil-texts from the dialog templates and menu resources.\n";
    for (const auto& [context, text] : texts)
        std::cout << "QT_TRANSLATE_NOOP(" << Quoted(context) << ", " << Quoted(text) << ");\n";
    return 0;
}
