// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The results report as a printout: its lines, broken to the page width, and
// the page layout in twips under the heading.

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

#include "platform/Printing.h"

namespace quil {

inline constexpr const char* kPrintoutTitle = "Quillomar File";
inline constexpr const char* kPrintoutHeading = "QUILLOMAR RESULTS";

// 12-point roman.
TPrintFont ResultsPrintFont();

// Printable width in twips. The vertical dots per inch serve both directions.
int PrintableWidthTwips(const TPrintContext& context);
// Characters of the font that fit the width less three eighteenths.
int LineWidthInCharacters(int widthTwips, const TFontMetrics& font);

class ResultsPrintout {
public:
    explicit ResultsPrintout(std::string title) : title(std::move(title)) {}

    // The heading, a line of two blanks, then the text read line by line,
    // each read taking at most lineWidth - 1 characters.
    void FillLines(std::istream& text, int lineWidth);

    void PrintPage(TPrintContext& context, int page);
    bool HasNextPage() const { return !done; }

    std::string title;
    std::vector<std::string> lines;
    std::size_t nextLine = 0;
    bool done = false;

private:
    TPrintFont font_;
    int lineHeight_ = 0;
    int linesPerPage_ = 0;
    int leftMargin_ = 0;
    int topOffset_ = 0;
};

}  // namespace quil
