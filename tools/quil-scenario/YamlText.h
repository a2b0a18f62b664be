// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Scenario texts as YAML scalars. A text with CR LF line breaks becomes a
// block scalar with plain line feeds; a text that is not valid UTF-8 becomes
// a "!bytes" scalar, in which each character from U+0000 to U+00FF stands for
// one byte; any other text that a plain scalar would not carry exactly is
// double-quoted with escapes. Loading the scalar gives back the same bytes.

#include <string>
#include <string_view>

#include <yaml-cpp/yaml.h>

namespace quil {

// What follows "key:" for this text: a blank, the scalar and the line break;
// the lines of a block scalar are indented by indent blanks.
std::string TextScalar(std::string_view text, int indent);

struct TextValue {
    std::string text;
    std::string error;  // empty when the node holds a text
};

// The bytes of a text node. Block scalars (| and >) have their line feeds
// stored as CR LF; quoted and plain scalars are taken as they are. The source
// is the whole YAML document, where the node's style is read.
TextValue TextFromNode(const YAML::Node& node, std::string_view source);

}  // namespace quil
