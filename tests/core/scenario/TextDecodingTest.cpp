// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "scenario/TextDecoding.h"

namespace quil {
namespace {

// Feeds raw bytes to DecodeText() and compares the UTF-8 that comes back. The table holds
// hand-picked inputs: text that is already UTF-8 passes through unchanged, anything else is read
// byte by byte as Windows-1252. A separate test then pushes every byte value through at once.
struct DecodingCase {
    const char* name;
    // Built from a literal, so it ends at the first NUL; only the test over all 256 bytes covers a
    // NUL.
    std::string bytes;
    std::string expected;
};

class DecodeTextTest : public testing::TestWithParam<DecodingCase> {};

TEST_P(DecodeTextTest, GivesUtf8)
{
    EXPECT_EQ(DecodeText(GetParam().bytes), GetParam().expected);
}

// A hex escape takes every hex digit after it, so "\x96" "6" is split to keep the 6 a character of
// its own.
INSTANTIATE_TEST_SUITE_P(
    Texts, DecodeTextTest,
    testing::Values(
        DecodingCase{"Ascii", "Leaf spots\r\n", "Leaf spots\r\n"},
        DecodingCase{"EmptyText", "", ""},
        DecodingCase{"ValidUtf8Unchanged", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8D\x8E", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8D\x8E"},
        DecodingCase{"Latin1Letters", "caf\xE9 \xFD", "caf\xC3\xA9 \xC3\xBD"},
        DecodingCase{"Windows1252Punctuation", "\x93quoted\x94 \x80 5\x96" "6",
                     "\xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x82\xAC 5\xE2\x80\x93" "6"},
        DecodingCase{"UndefinedBytesShowReplacement", "\x81\x8D\x8F\x90\x9D",
                     "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        // One bad byte makes the whole text a Windows-1252 one.
        DecodingCase{"MixedFallsBackWhole", "\xC3\xA9\xE9", "\xC3\x83\xC2\xA9\xC3\xA9"},
        DecodingCase{"OverlongIsNotUtf8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        DecodingCase{"SurrogateIsNotUtf8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        DecodingCase{"TruncatedSequenceIsNotUtf8", "ab\xE2\x82", "ab\xC3\xA2\xE2\x80\x9A"},
        DecodingCase{"BeyondUnicodeIsNotUtf8", "\xF4\x90\x80\x80", "\xC3\xB4\xEF\xBF\xBD\xE2\x82\xAC\xE2\x82\xAC"}),
    [](const testing::TestParamInfo<DecodingCase>& info) { return info.param.name; });

TEST(DecodeTextTest, EveryByteGivesValidUtf8)
{
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    std::string decoded = DecodeText(all);
    EXPECT_TRUE(IsValidUtf8(decoded));
    // ASCII keeps one byte per character even in the Windows-1252 reading, so the first 128 bytes
    // line up.
    EXPECT_EQ(decoded.substr(0, 128), all.substr(0, 128));
    EXPECT_EQ(decoded.substr(decoded.size() - 2), "\xC3\xBF");
}

}  // namespace
}  // namespace quil
