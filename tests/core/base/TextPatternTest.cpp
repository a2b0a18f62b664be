// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Texts composed from patterns and taken apart again, as the translations
// read them: each part back whole, and each table's patterns in an order
// where every composed text finds the pattern it came from.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CheckTexts.h"
#include "OutlineTexts.h"
#include "base/TextPattern.h"
#include "resources/ComposedTexts.h"

namespace quil {
namespace {

constexpr TextPattern kSaved{"Message", "Could not save file %1: %2."};
constexpr TextPattern kSwapped{"Message", "%2 after %1"};
constexpr TextPattern kThree{"Message", "%1 of %2 in %3"};
constexpr TextPattern kPlain{"Message", "No markers here"};
const TextPattern* const kTable[] = {&kPlain, &kSaved, &kSwapped, &kThree};

TEST(TextPattern, ComposesEachMarkerOnceAndNeverReadsAPartsOwnPercent)
{
    EXPECT_EQ(Compose(kSaved, {"a.txt", "the disk is full"}), "Could not save file a.txt: the disk is full.");
    EXPECT_EQ(Compose(kSwapped, {"first", "second"}), "second after first");
    // A file named "%2" stays as it is named.
    EXPECT_EQ(Compose(kSaved, {"%2", "why"}), "Could not save file %2: why.");
    // A marker without its part is left as written.
    EXPECT_EQ(Compose(kThree, {"1", "2"}), "1 of 2 in %3");
}

TEST(TextPattern, DecomposesIntoTheParts)
{
    struct Case {
        const char* text;
        const TextPattern* pattern;  // nullptr: no pattern composes it
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"Could not save file a.txt: the disk is full.", &kSaved, {"a.txt", "the disk is full"}},
        // The file name takes the most: its own ": " stays in it.
        {"Could not save file C: notes: old.txt: permission denied.", &kSaved, {"C: notes: old.txt", "permission denied"}},
        {"second after first", &kSwapped, {"first", "second"}},
        {"1 of 2 of 3 in 4 in 5", &kThree, {"1 of 2", "3 in 4", "5"}},
        // A part is never empty.
        {"Could not save file : why.", nullptr, {}},
        {" after x", nullptr, {}},
        // The whole text, not a piece of it.
        {"Could not save file a.txt: why. And more", nullptr, {}},
        {"No markers here", nullptr, {}},
        {"", nullptr, {}},
    };
    // Only the patterns of the context asked for.
    EXPECT_TRUE(Decompose("second after first", kTable, "Message"));
    EXPECT_FALSE(Decompose("second after first", kTable, "Caption"));
    for (const Case& c : cases) {
        const auto found = Decompose(c.text, kTable);
        if (!c.pattern) {
            EXPECT_FALSE(found) << c.text;
            continue;
        }
        ASSERT_TRUE(found) << c.text;
        EXPECT_EQ(found->pattern, c.pattern) << c.text;
        EXPECT_EQ(found->parts, c.parts) << c.text;
    }
}

// Every pattern composed with parts like the real ones is found again as
// itself among its context's: a pattern placed after one that also matches
// its texts fails.
TEST(TextPattern, EveryTableFindsTheTextsOfEachOfItsPatterns)
{
    const std::vector<std::vector<std::string_view>> partSets = {
        {"Leaves", "Centrifuge Floatation", "7"},
        {"Leaves - Insect1", "Modified Baermann Funnel", "12"},
        {"Examine Leaves: Collect", "Microscope", "3"},
    };
    for (const auto table : {ComposedTexts(), CheckTexts(), OutlineTexts()})
        for (const TextPattern* pattern : table)
            for (const auto& parts : partSets) {
                const std::string text = Compose(*pattern, {parts[0], parts[1], parts[2]});
                const auto found = Decompose(text, table, pattern->context);
                if (std::string_view(pattern->text).find('%') == std::string_view::npos) {
                    EXPECT_FALSE(found) << text;
                    continue;
                }
                ASSERT_TRUE(found) << text;
                EXPECT_EQ(found->pattern, pattern) << text << " read as " << found->pattern->text;
            }
}

}  // namespace
}  // namespace quil
