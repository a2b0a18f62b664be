// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScenarioSource.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>

#include <yaml-cpp/yaml.h>

#include "FieldPath.h"
#include "SourceScan.h"
#include "SyntaxHints.h"
#include "ScenarioSchema.h"
#include "YamlText.h"

namespace quil {

namespace {

// Turns YAML text into a scenario, with a line for each field and a finding for each problem.
// LoadScenarioSource normalizes line ends, refuses aliases, builds the YAML tree and only then
// lets a SourceLoader fill the scenario by way of Describe. The loader works one mapping at a
// time: InMap offers its keys, the visiting methods take them, and what remains is reported as
// unknown. Lines are noted under field paths, so LineOf can later place findings that know only a
// path. yaml-cpp counts lines from 0, hence the 1 added here.
int LineOfNode(const YAML::Node& node)
{
    return node.Mark().line + 1;
}

// One key of the mapping being read, with the line of the key. Take sets used; an entry still
// unused after the visit is an unknown key.
struct MapEntry {
    std::string key;
    YAML::Node value;
    int line = 0;
    bool used = false;
};

// Fills a fresh scenario from the YAML tree, noting every problem with its
// line instead of stopping at the first, so that one run shows them all.
class SourceLoader {
public:
    SourceLoader(std::string_view yaml, ScenarioSource& source) : yaml_(yaml), source_(source) {}

    void Root(const YAML::Node& root)
    {
        if (!root.IsMap()) {
            Error(root.IsDefined() && !root.IsNull() ? LineOfNode(root) : 1,
                  "expected a mapping of scenario keys such as phrase and parts");
            return;
        }
        // Crop and route are no part of the schema, but they must be taken within the same visit,
        // or InMap would report them as unknown keys.
        InMap(root, [&] {
            Crop();
            Route();
            Describe(*this, *source_.scenario);
        });
    }

    void Text(const char* key, std::string& text, TextKind, const char* = "")
    {
        // A missing key is no error: the text keeps what the fresh record holds. The same goes for
        // a value that cannot be read, apart from the error.
        MapEntry* entry = Take(key);
        if (!entry)
            return;
        auto step = path_.Enter(key);
        NoteLine(entry->line);
        TextValue value = TextFromNode(entry->value, yaml_);
        if (value.error.empty())
            text = std::move(value.text);
        else
            Error(entry->line, value.error);
    }

    void Number(const char* key, std::int16_t& value, NumberField field = {})
    {
        MapEntry* entry = Take(key);
        if (!entry) {
            // A missing key has no line, so the error points at the mapping that should hold it.
            if (field.required)
                Error(mapLine_, std::string(key) + " is required here");
            return;
        }
        auto step = path_.Enter(key);
        NoteLine(entry->line);
        std::optional<std::int16_t> number = WholeNumber(entry->value);
        if (number)
            value = *number;
        else
            Error(entry->line, "expected a whole number from -32768 to 65535");
    }

    template <class R>
    void Record(const char* key, std::optional<R>& record)
    {
        MapEntry* entry = Take(key);
        if (!entry)
            return;
        auto step = path_.Enter(key);
        NoteLine(entry->line);
        if (!entry->value.IsMap()) {
            Error(entry->line, "expected a mapping of its keys (write {} for one with nothing filled in)");
            return;
        }
        // Created only once the value is known to be a mapping, so a wrong value leaves the record
        // absent. Writing {} gives a record that is present with all its defaults.
        record.emplace();
        InMap(entry->value, [&] { Describe(*this, *record); });
    }

    template <class R>
    void Records(const char* key, std::optional<BoundedList<R>>& list)
    {
        // Only looks, without marking the key as used; Elements takes it below. The list must
        // exist before the elements arrive, and stays absent when the key does.
        if (!Has(key))
            return;
        list.emplace(ListCapacity<R>());
        Elements(key, [&](const YAML::Node& node, std::size_t, int line) {
            R record;
            // Read before it is added, so mistakes in an element beyond the capacity are reported
            // too.
            InMap(node, [&] { Describe(*this, record); });
            if (!list->Add(std::move(record)))
                OverCapacity(line, std::string("a list holds at most ") + std::to_string(ListCapacity<R>()) + " "
                                       + RecordName<R>());
        });
    }

    void Entries(const char* key, BoundedList<ReferralEntry>& entries)
    {
        Elements(key, [&](const YAML::Node& node, std::size_t, int line) {
            ReferralEntry entry;
            InMap(node, [&] { Describe(*this, entry); });
            if (!entries.Add(std::move(entry)))
                OverCapacity(line, "a referral list holds at most 40 tests");
        });
    }

    void Parts(const char* key, BoundedList<PlantPart>& parts)
    {
        Elements(key, [&](const YAML::Node& node, std::size_t slot, int line) {
            // The slots already exist, so parts are filled in place by position and not added: the
            // third element goes to slot 2. The slot also serves as the part's default number.
            if (slot < parts.Count() && slot < static_cast<std::size_t>(kPartSlots)) {
                InMap(node, [&] { Describe(*this, parts.At(slot), static_cast<int>(slot)); });
                return;
            }
            // Reads the surplus part into a throwaway, so that its keys are still checked before
            // the error about the slots.
            PlantPart part;
            InMap(node, [&] { Describe(*this, part, static_cast<int>(slot)); });
            OverCapacity(line, "a scenario has 20 part slots");
        });
    }

    void CommandItems(const char* key, BoundedList<InfoItem>& items)
    {
        Elements(key, [&](const YAML::Node& node, std::size_t, int line) {
            InfoItem item;
            InMap(node, [&] { Describe(*this, item, ItemRole::CommandItem); });
            if (!items.Add(std::move(item)))
                OverCapacity(line, "a scenario holds at most 40 command items");
        });
    }

private:
    // Not stored in the scenario file, whose extension names the crop.
    void Crop()
    {
        MapEntry* entry = Take("crop");
        if (!entry)
            return;
        auto step = path_.Enter("crop");
        NoteLine(entry->line);
        source_.cropLine = entry->line;
        TextValue value = TextFromNode(entry->value, yaml_);
        // An unreadable value and an unknown name both leave crop null and share the one error
        // below.
        source_.crop = value.error.empty() ? FindCropByName(value.text) : nullptr;
        if (!source_.crop)
            Error(entry->line, "unknown crop: write a crop type such as Apples or Lettuce, or its extension such "
                               "as app or ltc (\"quil-scenario crops\" lists them)");
    }

    // The author's intended route, for the toolkit's route command.
    void Route()
    {
        MapEntry* entry = Take("route");
        if (!entry)
            return;
        auto step = path_.Enter("route");
        NoteLine(entry->line);
        source_.route = ReadRouteNode(entry->value, entry->line, source_.findings);
    }

    // emplace keeps the first line noted for a path and ignores later ones.
    void NoteLine(int line) { source_.lines.emplace(path_.Text(), line); }

    void Error(int line, std::string message)
    {
        source_.findings.push_back({Severity::Error, path_.Text(), std::move(message), line, false});
    }

    void OverCapacity(int line, const std::string& why)
    {
        Error(line, "never reached: " + why);
    }

    static std::optional<std::int16_t> WholeNumber(const YAML::Node& node)
    {
        if (!node.IsScalar())
            return std::nullopt;
        const std::string& text = node.Scalar();
        // Skips one leading sign. At most five digits may follow, which keeps std::stol within
        // range; a sign alone or an empty text is refused, and so are decimals and hexadecimal
        // numbers.
        std::size_t digits = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
        if (digits == text.size() || text.size() - digits > 5
            || text.find_first_not_of("0123456789", digits) != std::string::npos)
            return std::nullopt;
        long value = std::stol(text);
        if (value < -32768 || value > 65535)
            return std::nullopt;
        // Values above 32767 are taken as the unsigned reading of the same 16 bits: 65535 is
        // stored as -1 and 40000 as -25536. Negative values come through unchanged.
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    }

    // Makes the keys of a mapping available to Take while visit runs, then
    // reports the keys nobody took.
    void InMap(const YAML::Node& map, const std::function<void()>& visit)
    {
        // Filled completely before visit runs, because Take hands out pointers into it that a
        // growing vector would invalidate.
        std::vector<MapEntry> entries;
        std::set<std::string> seen;
        for (const auto& pair : map) {
            int line = LineOfNode(pair.first);
            if (!pair.first.IsScalar()) {
                Error(line, "a key must be a name");
                continue;
            }
            const std::string& key = pair.first.Scalar();
            // The first of two equal keys counts; the second is reported and dropped.
            if (!seen.insert(key).second) {
                Error(line, "key \"" + key + "\" is given twice");
                continue;
            }
            entries.push_back({key, pair.second, line, false});
        }
        std::vector<std::string> asked;
        // Visits nest, as when a part holds a record, so the outer mapping's state is set aside
        // and put back afterwards. Without that, the outer mapping's remaining keys would be
        // looked for in the inner one.
        std::vector<MapEntry>* outerEntries = std::exchange(entries_, &entries);
        std::vector<std::string>* outerAsked = std::exchange(asked_, &asked);
        int outerLine = std::exchange(mapLine_, LineOfNode(map));
        visit();
        entries_ = outerEntries;
        asked_ = outerAsked;
        mapLine_ = outerLine;
        // Has to wait until the visit is over: only then are all keys taken that will be, and
        // asked holds every key this mapping could have had.
        for (const MapEntry& entry : entries) {
            if (entry.used)
                continue;
            const std::string near = Nearest(entry.key, asked);
            Error(entry.line, "unknown key \"" + entry.key + "\""
                                  + (near.empty() ? std::string() : ": did you mean \"" + near + "\"?"));
        }
    }

    // The key this map could hold that a slip of the keyboard would turn
    // into the one written: a letter or two wrong, missing, extra or in
    // another case, or only the key's first word.
    static std::string Nearest(const std::string& written, const std::vector<std::string>& keys)
    {
        auto lower = [](std::string text) {
            for (char& c : text)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return text;
        };
        const std::string a = lower(written);
        std::string best;
        // The distance must stay below this, so five letters or more allow two slips and shorter
        // words one. "cst" is 1 away from "cost" and is matched; "ct" is 2 away and is not.
        std::size_t bestDistance = a.size() >= 5 ? 3 : 2;
        for (const std::string& key : keys) {
            const std::string b = lower(key);
            // A single row of the edit distance table. It starts as the cost of building each
            // beginning of b from nothing: 0 to 4 for "cost".
            std::vector<std::size_t> row(b.size() + 1);
            for (std::size_t j = 0; j <= b.size(); ++j)
                row[j] = j;
            for (std::size_t i = 1; i <= a.size(); ++i) {
                // The value up and to the left, saved before row[0] is overwritten. In the inner
                // loop row[j] still holds the line above and row[j - 1] the current one, so the
                // three choices are dropping a letter, adding one, and keeping or replacing one.
                std::size_t diagonal = row[0];
                row[0] = i;
                for (std::size_t j = 1; j <= b.size(); ++j) {
                    const std::size_t above = row[j];
                    row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
                    diagonal = above;
                }
            }
            // "picture" for "pictureFile": the start of the key, written alone.
            const std::size_t distance = a.size() >= 4 && b.starts_with(a) ? 1 : row[b.size()];
            // Strictly smaller, so of equally near keys the one asked for first wins: "debrief"
            // begins both debriefing keys and suggests debriefCarriedOut. Case is ignored, so
            // "Cost" is at distance 0 from "cost".
            if (distance < bestDistance) {
                bestDistance = distance;
                best = key;
            }
        }
        return best;
    }

    MapEntry* Find(const char* key)
    {
        // Notes every key asked for, found or not, so that Nearest has the valid names to choose
        // from. Each is noted once, although Records asks twice.
        if (asked_ && std::find(asked_->begin(), asked_->end(), key) == asked_->end())
            asked_->push_back(key);
        for (MapEntry& entry : *entries_)
            if (entry.key == key)
                return &entry;
        return nullptr;
    }

    bool Has(const char* key) { return Find(key) != nullptr; }

    MapEntry* Take(const char* key)
    {
        MapEntry* entry = Find(key);
        if (entry)
            entry->used = true;
        return entry;
    }

    // Calls each for every element of the list under key that is a mapping.
    void Elements(const char* key, const std::function<void(const YAML::Node&, std::size_t, int)>& each)
    {
        MapEntry* entry = Take(key);
        if (!entry)
            return;
        auto step = path_.Enter(key);
        NoteLine(entry->line);
        if (!entry->value.IsSequence()) {
            Error(entry->line, "expected a list");
            return;
        }
        // An element that is not a mapping is reported and skipped but still uses up its index, so
        // later parts keep their slots.
        for (std::size_t i = 0; i < entry->value.size(); ++i) {
            YAML::Node element = entry->value[i];
            int line = LineOfNode(element);
            auto index = path_.EnterIndex(i);
            NoteLine(line);
            if (!element.IsMap()) {
                Error(line, "expected a mapping of its keys (write {} for one with nothing filled in)");
                continue;
            }
            each(element, i, line);
        }
    }

    std::string_view yaml_;
    ScenarioSource& source_;
    FieldPath path_;
    // Both pointers refer to local variables of the running InMap. Find uses entries_ without a
    // test, so keys may be taken only inside a visit.
    std::vector<MapEntry>* entries_ = nullptr;
    std::vector<std::string>* asked_ = nullptr;  // the keys this map could hold
    int mapLine_ = 1;
};

}  // namespace

// Drops the last step of the path until a noted line turns up, so a field the author left out gets
// the line of the nearest enclosing key that was written. "a[2].b" is tried first, then "a[2]",
// then "a". The result is 0 when none was noted.
int ScenarioSource::LineOf(std::string_view path) const
{
    while (!path.empty()) {
        auto found = lines.find(path);
        if (found != lines.end())
            return found->second;
        std::size_t cut = path.find_last_of(".[");
        path = path.substr(0, cut == std::string_view::npos ? 0 : cut);
    }
    return 0;
}

namespace {

// Searches keys and values alike for a scalar that starts exactly at offset. The scalar's style is
// not looked at, so the offset must be that of a quote.
bool HasQuotedScalarAt(const YAML::Node& node, std::size_t offset)
{
    if (node.IsScalar())
        return node.Mark().pos >= 0 && static_cast<std::size_t>(node.Mark().pos) == offset;
    if (node.IsSequence()) {
        for (const YAML::Node& element : node)
            if (HasQuotedScalarAt(element, offset))
                return true;
    } else if (node.IsMap()) {
        for (const auto& pair : node)
            if (HasQuotedScalarAt(pair.first, offset) || HasQuotedScalarAt(pair.second, offset))
                return true;
    }
    return false;
}

// One form of every source: no byte order mark, and LF for each line end
// whether it was written as LF, CR LF or CR alone (as old editors did), which
// YAML reads as the same line breaks. Nothing is copied when there is
// nothing to change.
std::string_view NormalLineEnds(std::string_view yaml, std::string& changed)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Offsets found later count from after the mark, since it is removed before anything else
    // reads the text.
    if (yaml.starts_with(kByteOrderMark))
        yaml.remove_prefix(kByteOrderMark.size());
    // The result views either the caller's text or changed, so both must live as long as it is
    // used.
    if (yaml.find('\r') == std::string_view::npos)
        return yaml;
    changed.reserve(yaml.size());
    for (std::size_t i = 0; i < yaml.size(); ++i) {
        if (yaml[i] != '\r') {
            changed.push_back(yaml[i]);
        } else {
            changed.push_back('\n');
            // Skips the LF of a CR LF pair, which would otherwise become a second line break and
            // shift every later line number.
            if (i + 1 < yaml.size() && yaml[i + 1] == '\n')
                ++i;
        }
    }
    return changed;
}

}  // namespace

ScenarioSource LoadScenarioSource(std::string_view original)
{
    std::string changed;
    const std::string_view yaml = NormalLineEnds(original, changed);
    ScenarioSource source;
    // Created before the first return, so source.scenario is there even when parsed stays false.
    source.scenario = CreateScenario();
    // Aliases are refused before the tree is built: a few of them can stand
    // for millions of nodes.
    source.findings = FindAliasesAndDocuments(yaml);
    if (!source.findings.empty())
        return source;
    // Looked for before loading, because it is needed whether the reader throws or not.
    std::optional<OpenQuote> open = FindOpenQuote(yaml);
    YAML::Node root;
    try {
        SourceStream stream(yaml);
        root = YAML::Load(stream);
    } catch (const YAML::Exception& error) {
        // A quote left open makes the reader fail further on, or not at all.
        std::string message = error.msg;
        if (message == YAML::ErrorMsg::MAP_VALUE)
            message += " (a plain text holding \": \" must be quoted, or written as a block after | or >-)";
        else if (message.starts_with(YAML::ErrorMsg::INVALID_ESCAPE))
            message = "in a text in double quotes a backslash starts an escape such as \\n, and \\"
                      + message.substr(std::string_view(YAML::ErrorMsg::INVALID_ESCAPE).size())
                      + " is none: write two backslashes for one, or put the text in single quotes";
        std::optional<Finding> cause = ExplainSyntaxError(yaml, error.mark.line + 1, error.msg);
        // The most telling cause wins: an open quote first, then an explained syntax error, then
        // the reader's own message. A single finding is given, as the rest would follow from it.
        source.findings.push_back(open    ? OpenQuoteFinding(*open)
                                  : cause ? *cause
                                          : Finding{Severity::Error, "", message, error.mark.line + 1, false});
        return source;
    }
    // The text loaded even so, having closed the quote at some later one. Only a scalar that
    // starts at that offset confirms that the quote opened a text and was not a character within
    // one.
    if (open && HasQuotedScalarAt(root, open->offset)) {
        source.findings.push_back(OpenQuoteFinding(*open));
        return source;
    }
    // Means that the YAML was read, not that it is free of errors: the loader may still add
    // findings, and CheckSource goes on to check what was filled in.
    source.parsed = true;
    SourceLoader(yaml, source).Root(root);
    return source;
}

}  // namespace quil
