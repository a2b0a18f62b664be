// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MediaCheck.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <system_error>

#include "files/FileBytes.h"

namespace quil {

namespace {

// Judges whether the program can show a picture or play a clip, and words the answer as what the
// trainee would meet. MediaProblem first judges the name alone, then, when a folder is given,
// reads the file's first bytes and compares them with the signature its kind needs. Pictures split
// into GIFs, which go to a viewer, and bitmaps, whose header BitmapProblem examines further. An
// empty result means no problem was found; otherwise the text continues a sentence that begins
// with the file.
constexpr const char* kNoBitmap =
    "the trainee meets \"Could not display graphics file.  Picture too large or error loading.\"";

std::string Quote(const std::string& text)
{
    return '"' + text + '"';
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The first bytes of the file, or nothing unless the name leads to a
// regular file: one opening both judges and reads it, so nothing can take
// its place in between.
std::optional<std::string> Head(const std::filesystem::path& file, std::size_t count)
{
    std::FILE* in = OpenRegularFile(file.string());
    if (!in)
        return std::nullopt;
    std::string bytes(count, '\0');
    // Shrinks the buffer to what was read, so a short file gives a short string and the callers'
    // size checks work.
    bytes.resize(std::fread(bytes.data(), 1, count, in));
    std::fclose(in);
    return bytes;
}

std::uint32_t Little32(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    // Runs from the highest byte down, so 28 00 00 00 in hex gives 40. At least four bytes must
    // follow from the given position.
    for (std::size_t i = 4; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// What the first bytes say a file is, for a message.
std::string Looks(const std::string& head)
{
    if (head.rfind("\xFF\xD8\xFF", 0) == 0)
        return "a JPEG picture";
    if (head.rfind("\x89PNG", 0) == 0)
        return "a PNG picture";
    if (head.rfind("GIF8", 0) == 0)
        return "a GIF picture";
    if (head.rfind("BM", 0) == 0)
        return "a damaged bitmap";
    return head.empty() ? "an empty file" : "a file of a kind the program cannot show";
}

// Bitmaps uncompressed or run-length compressed (RLE8, RLE4); the bit-field
// form is uncompressed pixels too.
std::string BitmapProblem(const std::string& head, MediaKind kind)
{
    // The program draws the sponsor's pictures itself and leaves out one it cannot load.
    const std::string meets = kind == MediaKind::Picture ? kNoBitmap : "the case opens without it";
    // The compression field fills bytes 30 to 33, so 34 bytes are the least that can be judged.
    if (head.size() >= 34 && head.rfind("BM", 0) == 0) {
        std::uint32_t header = Little32(head, 14);
        // The 12-byte header is the oldest form and has no compression field, so there is nothing
        // more to judge.
        if (header == 12)
            return {};
        if (header >= 40) {
            std::uint32_t compression = Little32(head, 30);
            // 0 is uncompressed, 1 is RLE8, 2 is RLE4 and 3 is the bit-field form.
            if (compression <= 3)
                return {};
            return std::string("is a bitmap compressed as ")
                + (compression == 4 ? "JPEG" : compression == 5 ? "PNG" : "type " + std::to_string(compression))
                + ", which the program cannot show (only uncompressed, RLE8 and RLE4 bitmaps): " + meets;
        }
    }
    // Also reached by a file that starts with "BM" but is too short or has an odd header size;
    // Looks then calls it a damaged bitmap.
    return "is " + Looks(head) + ", not a bitmap: " + meets
        + (kind == MediaKind::Picture
               ? " (the program shows bitmaps, .bmp and .rle, itself, and hands .gif pictures to its viewer)"
               : " (the sponsor's pictures must be bitmaps, .bmp or .rle)");
}

}  // namespace

std::string MediaProblem(MediaKind kind, const std::string& name, const std::optional<std::filesystem::path>& folder)
{
    std::filesystem::path path(name);
    // Covers a leading slash of either kind and a drive letter such as "C:".
    if (!name.empty() && (name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':')))
        return "is an absolute path: the case shows it only on a computer where that file is; name a file in "
               "the case's folder";
    // Counts ".." only as a whole path element: "pics/../leaf.bmp" is refused, while
    // "leaf..old.bmp" passes.
    for (std::size_t at = 0; (at = name.find("..", at)) != std::string::npos; at += 2)
        if ((at == 0 || name[at - 1] == '/' || name[at - 1] == '\\')
            && (at + 2 == name.size() || name[at + 2] == '/' || name[at + 2] == '\\'))
            return "climbs out of the case's folder with \"..\": keep pictures and videos beside the case";
    // The search is case-sensitive and looks anywhere in the name, so "leaf.gif.bmp" counts as a
    // GIF name and is refused just below.
    bool gif = kind == MediaKind::Picture && name.find(".gif") != std::string::npos;
    if (gif && !EndsWith(name, ".gif"))
        return "holds \".gif\" without ending in it: the program hands every such name to its GIF viewer";
    if (gif && name.find_first_of(" \t") != std::string::npos)
        return "holds a blank: the GIF viewer's command line splits at blanks, so the viewer cannot find "
               "the file";
    std::string extension = path.extension().string();
    std::string lower = extension;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // "leaf.GIF" escapes the lower-case search above, so it would be taken for a bitmap.
    if (kind == MediaKind::Picture && !gif && lower == ".gif")
        return "ends in " + Quote(extension) + ": only a lower-case \".gif\" goes to the GIF viewer, so the program "
            "tries it as a bitmap and " + kNoBitmap;
    if (!folder)
        return {};
    // Joining to an absolute path would discard the folder; the first check has already turned
    // away names with a leading slash.
    std::filesystem::path file = *folder / path;
    std::error_code error;
    // 64 bytes cover every signature tested below and the bitmap's compression field.
    const std::optional<std::string> read = Head(file, 64);
    if (!read)
        // "." would tell the tutor nothing: name the folder itself.
        return "is not in " + Quote(*folder == "." ? std::filesystem::current_path(error).string() : folder->string())
            + (kind == MediaKind::Bitmap ? std::string(": the case opens without it")
                                         : ": the trainee meets \"Could not find file " + name + "\"");
    const std::string& head = *read;
    // An AVI is a RIFF file whose form type, at bytes 8 to 11, is "AVI "; bytes 4 to 7 hold a size
    // and are not looked at.
    if (kind == MediaKind::Video)
        return head.size() >= 12 && head.rfind("RIFF", 0) == 0 && head.compare(8, 4, "AVI ") == 0
            ? std::string()
            : "is not an AVI clip: the trainee meets \"Could not open video file  " + name + "\"";
    if (gif)
        return head.rfind("GIF87a", 0) == 0 || head.rfind("GIF89a", 0) == 0
            ? std::string()
            : "is " + Looks(head) + ", not a GIF picture: the viewer cannot open it";
    // What is left is a sponsor's bitmap or a picture that is not a GIF, and both must be bitmaps.
    return BitmapProblem(head, kind);
}

}  // namespace quil
