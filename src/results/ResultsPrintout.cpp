// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/ResultsPrintout.h"

#include <algorithm>
#include <iterator>

#include "scenario/TextDecoding.h"

namespace quil {

namespace {

constexpr int kTwipsPerInch = 1440;

int PageTwips(int pixels, int dotsPerInch)
{
    return static_cast<int>(static_cast<long long>(pixels) * kTwipsPerInch / std::max(1, dotsPerInch));
}

bool StartsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

bool IsBlank(char byte)
{
    return byte == ' ' || byte == '\t';
}

// Breaks a UTF-8 text into lines of at most `width` characters, at the last
// blank that keeps a line within the width; a word longer than the width
// alone is broken after `width` characters. The blanks at a break are not
// printed. An empty text is one empty line.
void AddBroken(std::vector<std::string>& lines, const std::string& text, std::size_t width)
{
    std::size_t start = 0;
    do {
        std::size_t end = start;
        for (std::size_t count = 0; end < text.size() && count < width; ++count)
            do
                ++end;
            while (end < text.size() && !StartsCharacter(text[end]));
        std::size_t next = end;
        if (end < text.size()) {
            std::size_t blank = end;
            while (blank > start && !IsBlank(text[blank]))
                --blank;
            std::size_t word = start;
            while (word < blank && IsBlank(text[word]))
                ++word;
            if (IsBlank(text[blank]) && word < blank)
                end = next = blank;
            while (end > start && IsBlank(text[end - 1]))
                --end;
            while (next < text.size() && IsBlank(text[next]))
                ++next;
        }
        lines.push_back(text.substr(start, end - start));
        start = next;
    } while (start < text.size());
}

}  // namespace

TPrintFont ResultsPrintFont()
{
    TPrintFont font;
    font.heightTwips = 240;
    font.weight = 400;
    font.family = TFontFamily::Roman;
    font.face = "Roman";
    return font;
}

int PrintableWidthTwips(const TPrintContext& context)
{
    return PageTwips(context.HorizontalResolution(), context.VerticalDotsPerInch());
}

int LineWidthInCharacters(int widthTwips, const TFontMetrics& font)
{
    return (widthTwips - 3 * (widthTwips / 18)) / std::max(1, font.averageCharWidthTwips);
}

void ResultsPrintout::FillLines(std::istream& text, int lineWidth)
{
    const std::string bytes{std::istreambuf_iterator<char>(text), std::istreambuf_iterator<char>()};
    // Even a page too narrow for one character prints one per line.
    const auto width = static_cast<std::size_t>(std::max(1, lineWidth - 1));
    lines.push_back(kPrintoutHeading);
    lines.push_back("  ");
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = bytes.find('\n', start);
        std::string line = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // A CR LF line end, and the CR a stored text may have added before it.
        while (!line.empty() && line.back() == '\r')
            line.pop_back();
        AddBroken(lines, DecodeText(line), width);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

void ResultsPrintout::PrintPage(TPrintContext& context, int page)
{
    if (page == 1) {
        font_ = ResultsPrintFont();
        lineHeight_ = std::max(1, context.SelectFont(font_).heightTwips);
        const int height = PageTwips(context.VerticalResolution(), context.VerticalDotsPerInch());
        // A page too short for a line below the top offset still takes one.
        linesPerPage_ = std::max(1, height / lineHeight_ - 2);
        leftMargin_ = PrintableWidthTwips(context) / 18;
        topOffset_ = 2 * lineHeight_;
    }
    context.SelectFont(font_);
    for (int i = 0; i < linesPerPage_ && nextLine < lines.size(); ++i) {
        context.TextOut(leftMargin_, -(i * lineHeight_) - topOffset_, lines[nextLine]);
        ++nextLine;
    }
    if (nextLine >= lines.size())
        done = true;
}

}  // namespace quil
