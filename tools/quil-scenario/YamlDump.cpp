// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "YamlDump.h"

#include <utility>
#include <vector>

#include "ScenarioSchema.h"
#include "YamlText.h"

namespace quil {

namespace {

// A YAML node waiting to be laid out: its indentation is known only once the
// tree is complete.
struct OutEntry;

// The kind tells which member counts: entries for Map, elements for Sequence, value for Text and
// Number. Dumper fills nodes by position in braces, so the order of the members matters.
struct OutNode {
    enum class Kind { Map, Sequence, Text, Number };
    Kind kind = Kind::Map;
    std::vector<OutEntry> entries;  // a pair would need OutNode complete here
    std::vector<OutNode> elements;
    std::string value;
};

struct OutEntry {
    std::string key;
    OutNode value;
};

void Render(std::string& out, const OutNode& node, int indent, bool inlineFirst);

// Writes what follows "key:", from the blank or line break after the colon to the end of the last
// line. The indent is already that of the value's own lines, one level deeper than the key.
void RenderValue(std::string& out, const OutNode& value, int indent)
{
    switch (value.kind) {
    case OutNode::Kind::Text: out += TextScalar(value.value, indent); return;
    case OutNode::Kind::Number: out += ' ' + value.value + '\n'; return;
    case OutNode::Kind::Map:
        // With nothing after the colon YAML would read a null, so an empty mapping is spelled out;
        // the same goes for the empty sequence below.
        if (value.entries.empty()) {
            out += " {}\n";
            return;
        }
        break;
    case OutNode::Kind::Sequence:
        if (value.elements.empty()) {
            out += " []\n";
            return;
        }
        break;
    }
    out += '\n';
    Render(out, value, indent, false);
}

// A mapping that is a list element starts on the line of its "- ".
void Render(std::string& out, const OutNode& node, int indent, bool inlineFirst)
{
    if (node.kind == OutNode::Kind::Sequence) {
        for (const OutNode& element : node.elements) {
            out.append(static_cast<std::size_t>(indent), ' ');
            out += '-';
            // Elements are laid out as mappings. One with no entries still gets its "- {}", or the
            // elements after it would move up a place.
            if (element.entries.empty()) {
                out += " {}\n";
                continue;
            }
            out += ' ';
            // "- " fills two columns, so the further keys at indent + 2 line up with the first: at
            // indent 2 the dash stands in column 2 and the keys in column 4.
            Render(out, element, indent + 2, true);
        }
        return;
    }
    for (const auto& [key, value] : node.entries) {
        if (!inlineFirst)
            out.append(static_cast<std::size_t>(indent), ' ');
        // Only the first key shares the line of the dash; from the second on, keys are indented as
        // usual.
        inlineFirst = false;
        out += key + ':';
        RenderValue(out, value, indent + 2);
    }
}

// Collects every field that differs from its default.
class Dumper {
public:
    explicit Dumper(OutNode& root) : map_(&root) {}

    void Text(const char* key, const std::string& text, TextKind, const char* defaultText = "")
    {
        if (text != defaultText)
            Add(key, OutNode{OutNode::Kind::Text, {}, {}, text});
    }

    // A required number is written even when it equals its default.
    void Number(const char* key, std::int16_t value, NumberField field = {})
    {
        if (field.required || value != field.defaultValue)
            Add(key, OutNode{OutNode::Kind::Number, {}, {}, std::to_string(value)});
    }

    // A record that is present is written even if its fields are at their defaults, as "{}", which
    // keeps it apart from an absent one.
    template <class R>
    void Record(const char* key, const std::optional<R>& record)
    {
        if (record)
            Add(key, Described(*record));
    }

    // Likewise a list that is present but empty becomes "[]", while an absent one leaves no key.
    template <class R>
    void Records(const char* key, const std::optional<BoundedList<R>>& list)
    {
        if (list)
            Add(key, Sequence(*list));
    }

    void Entries(const char* key, const BoundedList<ReferralEntry>& entries) { Add(key, Sequence(entries)); }

    // Trailing slots as a fresh scenario has them are left out.
    void Parts(const char* key, const BoundedList<PlantPart>& parts)
    {
        OutNode sequence{OutNode::Kind::Sequence, {}, {}, {}};
        std::size_t used = 0;
        for (std::size_t slot = 0; slot < parts.Count(); ++slot) {
            PlantPart fresh;
            // A fresh slot carries its own number as partIndex, so the comparison needs it set.
            fresh.partIndex = static_cast<std::int16_t>(slot);
            if (!(parts.At(slot) == fresh))
                used = slot + 1;
        }
        // Unchanged slots before the last changed one are written to hold their place: if slots 0
        // and 3 differ, used is 4 and slots 1 and 2 are written too.
        for (std::size_t slot = 0; slot < used; ++slot)
            sequence.elements.push_back(Described(parts.At(slot), static_cast<int>(slot)));
        if (used > 0)
            Add(key, std::move(sequence));
    }

    void CommandItems(const char* key, const BoundedList<InfoItem>& items)
    {
        OutNode sequence{OutNode::Kind::Sequence, {}, {}, {}};
        for (const InfoItem& item : items)
            sequence.elements.push_back(Described(item, ItemRole::CommandItem));
        if (!sequence.elements.empty())
            Add(key, std::move(sequence));
    }

private:
    void Add(const char* key, OutNode value) { map_->entries.push_back({key, std::move(value)}); }

    // Points map_ at a new mapping while Describe reports the record's fields, then puts the outer
    // one back, so records can nest to any depth. Callers pass the result to Add as an argument,
    // so map_ is restored before Add uses it.
    template <class R, class... Context>
    OutNode Described(const R& record, Context... context)
    {
        OutNode map;
        OutNode* outer = std::exchange(map_, &map);
        Describe(*this, record, context...);
        map_ = outer;
        return map;
    }

    template <class R>
    OutNode Sequence(const BoundedList<R>& list)
    {
        OutNode sequence{OutNode::Kind::Sequence, {}, {}, {}};
        for (const R& record : list)
            sequence.elements.push_back(Described(record));
        return sequence;
    }

    OutNode* map_;
};

}  // namespace

std::string DumpScenarioYaml(const Scenario& scenario)
{
    OutNode root;
    Dumper dumper(root);
    Describe(dumper, scenario);
    // A fresh scenario has nothing to say, but its source must still be a mapping.
    if (root.entries.empty())
        return "{}\n";
    std::string out;
    Render(out, root, 0, false);
    return out;
}

}  // namespace quil
