// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Edits of a YAML source that touch only the text of what was edited: the
// value of one key is replaced where it stands, a key is added beside its
// neighbours, a record or list element is cut out; every other byte of the
// source, comments and blank lines included, stays as it was. Each edit is
// read back before it is given out, so an edit that would change anything
// else, or not say what was asked, is refused instead.
//
// Fields are named by the paths the toolkit's findings carry:
// "parts[2].look.text", "commandItems[0].cost", "soil.examine".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quil {

struct SourceEdit {
    std::string source;  // the whole source after the edit
    std::string error;   // why nothing was changed; empty when it was
    bool Done() const { return error.empty(); }
};

// The text a key holds, read as the toolkit reads it; null when the path
// leads nowhere or to something that is not a text.
std::optional<std::string> SourceTextAt(std::string_view source, std::string_view path);

// Whether the path leads to something written in the source.
bool SourceHas(std::string_view source, std::string_view path);

// The number of elements of the list at path; 0 when there is none.
std::size_t SourceListSize(std::string_view source, std::string_view path);

// Writes the text under the key, adding the key and the records that lead to
// it when they are missing.
SourceEdit SetSourceText(std::string_view source, std::string_view path, std::string_view text);
SourceEdit SetSourceNumber(std::string_view source, std::string_view path, int value);

// Takes out the key with all it holds, or the list element.
SourceEdit RemoveSource(std::string_view source, std::string_view path);

// A field of a new list element, relative to the element: "look.text".
struct NewField {
    std::string path;
    std::string text;
    bool number = false;
};

// Appends an element holding the fields to the list at listPath, making the
// list when there is none.
SourceEdit AppendSourceElement(std::string_view source, std::string_view listPath,
                               const std::vector<NewField>& fields);

// Appends a text to the list of texts at listPath (a route's steps), making
// the list when there is none.
SourceEdit AppendSourceText(std::string_view source, std::string_view listPath, std::string_view text);

}  // namespace quil
