// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <system_error>

#include "Commands.h"
#include "CropMenus.h"
#include "ScenarioCheck.h"
#include "files/FileError.h"
#include "resources/CommandIds.h"

namespace quil {

namespace {

// Starts a new case and lists the crops. RunNew resolves the crop, builds the whole commented YAML
// text in memory with WriteSkeleton, and then creates the file, refusing a name that exists. The
// skeleton's parts and command items come from the crop's own menus through PlantParts and
// InformationCommands, so its indexes and command numbers match what the menus carry. RunCrops
// prints the same menu data as a table.
constexpr const char* kNewUsage = "quil-scenario new CROP FILE.yaml";

constexpr const char* kNewHelp = R"(Usage: quil-scenario new CROP FILE.yaml

Writes FILE.yaml, a commented starting point for a case of the crop CROP
(a crop type such as Potatoes, or its extension such as pot; "quil-scenario
crops" lists them): every plant part its Action menu offers, named, with
the records it can hold; the soil; and one command item for every command
the crop's menus offer, with where the trainee finds it. Each "[write: ...]"
is a text still to be written: check and compile report those left. Delete
what the case does not need. FILE.yaml must not exist yet.
)";

std::string Placeholder(const std::string& what)
{
    // The double quotes keep the text a YAML string: unquoted, a leading "[" would open a list and
    // a ": " inside could read as a mapping. The wording passed in must hold no quote or
    // backslash.
    return std::string("\"") + std::string(kPlaceholderStart) + what + "]\"";
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The first part says what every part can hold; the others refer to it.
void WritePart(std::ostream& out, const CropPart& part, const CropPart& first)
{
    const std::string name = Lower(part.name);
    out << "  - partIndex: " << part.index << "  # " << part.name << "\n"
        << "    look:  # Examine " << part.name << " > Look; it unlocks the popup's other items\n"
        << "      text: " << Placeholder("what the trainee sees looking closely at the " + name) << "\n"
;
    // The guidance is long, so parts after the first get a short pointer back to it.
    if (part.index != first.index) {
        // Weeds have no Cut Into, so cutInto is left out of their line.
        out << "    # " << (part.name != "Weeds" ? "cutInto, " : "") << "the laboratory's records and insects as for the "
            << Lower(first.name) << "\n";
        return;
    }
    // The suggested name takes the part's name up to its first blank or slash, so "Tubers" gives
    // "tubers.bmp" and a name such as "Stems/Vines" would give "stems.bmp".
    out << "      # pictureFile: " << Lower(part.name.substr(0, part.name.find_first_of(" /"))) << ".bmp"
        << "   # a bitmap (.bmp, .rle) or a .gif picture in the case's folder\n"
        << "      # videoFile: clip.avi\n"
        << "      # debriefCarriedOut: what the points to note say when the trainee looked\n"
        << "      # debriefNotCarriedOut: what they say when the trainee did not\n"
        << "      # importantClue: 1   # makes this record a point to note\n";
    out << "    # cutInto: {text: ...}   # Examine " << part.name << " > Cut Into (the Weeds have none)\n";
    out << "    # Collect... takes the " << name << " to the laboratory, which shows:\n"
        << "    # microscope, humidityChambers, nematodeExtraction: items such as {text: ..., cost: \"10\"}\n"
        << "    # nutrients, pesticides, bacteria, viruses: referral lists such as\n"
        << "    #   {header: ..., costPerTest: \"15\", entries: [{name: ..., response: ...}]}\n"
        << "    # fungi: up to 10 fungi, each with examine, pathogenicity, identification (items)\n"
        << "    #   and resistance (a referral list)\n"
        << "    # insects: up to 10 insects (Examine " << part.name << " > Insects...), each with examine and\n"
        << "    #   sample (items); microscope, rearing, identification (items) or resistance (a referral\n"
        << "    #   list) make it collectable for the laboratory\n";
}

std::string CommandPlaceholder(int command)
{
    // Commands with a role of their own get a specific prompt; questions, observations and the
    // rest share the default.
    switch (command) {
    case cmd::InitialScenarioInformation: return "the grower's call that opens the case";
    case cmd::InitialLabInformation: return "what the laboratory says as the trainee comes in";
    case cmd::SolutionItem: return "the solution: what the problem is and why";
    case cmd::OptimalRouteItem: return "the route a careful trainee would take";
    case cmd::RecommendedActionItem: return "what the grower should do now";
    case cmd::GeneralFeedbackItem: return "general feedback on the case";
    default: return "what the trainee learns here";
    }
}

}  // namespace

void WriteSkeleton(std::ostream& out, const CropType& crop, const std::string& file)
{
    // The file's name is used in the commented commands alone, so it has no effect on the YAML's
    // data.
    out << "# A new " << crop.label << " case for Quillomar. Check and compile it with\n"
        << "#   quil-scenario check " << file << "\n"
        << "#   quil-scenario compile " << file << " NAME." << CropExtension(crop) << "\n"
        << "# Each \"[write: ...]\" is a text still to be written. Delete whatever the case\n"
        << "# does not need: a record left out is a menu item the trainee never sees.\n"
        << "# A text may be plain, \"quoted\", or a block after | (it keeps its line breaks)\n"
        << "# or after >- (its lines are joined into one paragraph).\n"
        << "crop: " << crop.label << "\n"
        << "phrase: " << Placeholder("the case's name in the scenario list, at most 24 characters") << "\n"
        << "author: \"\"            # shown by Help > About This Scenario, with the acknowledgements\n"
        << "acknowledgements: \"\"\n"
        << "solutionAvailable: 1  # 0 withholds the solution and debriefing from the trainee\n"
        << "sponsorGraphics: 0    # 1 shows startupImage and logoImage when the case opens\n"
        << "parts:\n";
    // The list is kept because the first part is needed twice: as the one the others refer to and
    // in the route example at the end. The crop's menu must therefore offer at least one part.
    const std::vector<CropPart> parts = PlantParts(crop);
    for (const CropPart& part : parts)
        WritePart(out, part, parts.front());
    out << "soil:\n"
        << "  examineClosely:  # Examine Soil > Look; it unlocks the soil's Collect... and Insects...\n"
        << "    text: " << Placeholder("what the trainee sees examining the soil") << "\n"
        << "  # Collect... takes the soil to the laboratory, which shows:\n"
        << "  # examine, centrifugeFlotation, baermannFunnel: items; either extraction unlocks\n"
        << "  #   Quantitative Assessment > Nematodes (command 614) back in the field\n"
        << "  # nutrients, pesticides, baiting: referral lists (never points to note)\n"
        << "  # insects: up to 10 insects (Examine Soil > Insects...)\n"
        << "commandItems:  # the first item for a command is the one shown\n";
    // The items come in ascending command number, the order InformationCommands returns.
    for (const OfferedCommand& offered : InformationCommands(crop)) {
        // The nematode count cannot be reached until an extraction has been seen, so its item is
        // written commented out. Deleting the "# " after the indent turns "  # - commandId" into a
        // live "  - commandId" entry.
        const bool locked = offered.command == cmd::QuantitativeNematodes;
        const std::string lead = locked ? "  # " : "  ";
        out << lead << "- commandId: " << offered.command << "  # " << offered.where << "\n";
        if (locked)
            out << "  #   (greyed until the trainee has seen a soil nematode extraction in the laboratory)\n";
        out << lead << "  text: " << Placeholder(CommandPlaceholder(offered.command)) << "\n";
        // The lead is repeated here so that the cost of 614, the commented item, stays inside its
        // comment.
        if (offered.command >= 612 && offered.command <= 614)
            out << lead << "  cost: \"0\"  # whole dollars, asked before the text is shown\n";
    }
    const std::string part = parts.front().name;
    // The steps are comments and "route:" is left empty, which ReadRouteNode accepts as a route
    // with no steps yet.
    out << "# The route you mean a trainee to take, one step a line, named as the menus\n"
        << "# name them. \"quil-scenario route\" plays it and prints what each step costs,\n"
        << "# the points to note and the important clues it obtains; compile writes its\n"
        << "# cost and clues beside the scenario file for the class results. For example:\n"
        << "#   - " << part << " > Look\n"
        << "#   - " << part << " > Collect\n"
        << "#   - " << part << " > Microscope\n"
        << "#   - Ask Grower about > Disease Management\n"
        << "#   - Final Diagnosis\n"
        << "route:\n";
}

int RunNew(const std::vector<std::string>& arguments)
{
    if (WantsHelp(arguments)) {
        std::cout << kNewHelp;
        return kExitOk;
    }
    if (!HasArguments(arguments, 2, kNewUsage))
        return kExitUsage;
    const CropType* crop = FindCropByName(arguments[0]);
    if (!crop) {
        std::cerr << "quil-scenario: unknown crop \"" << arguments[0]
                  << "\": \"quil-scenario crops\" lists the crop types\nUsage: " << kNewUsage << '\n';
        return kExitUsage;
    }
    const std::filesystem::path file = arguments[1];
    // The comparison is case-sensitive, so "case.YAML" is refused. Checking the ending also keeps
    // the two arguments from being given in the wrong order unnoticed.
    if (file.extension() != ".yaml" && file.extension() != ".yml") {
        std::cerr << "quil-scenario: " << arguments[1] << ": a source's name ends in .yaml\nUsage: " << kNewUsage
                  << '\n';
        return kExitUsage;
    }
    // The text is complete before the file is created, so building it cannot leave a half-written
    // file behind.
    std::ostringstream skeleton;
    WriteSkeleton(skeleton, *crop, file.filename().string());
    // Created only where no name exists, not even a link leading nowhere,
    // which would otherwise make the file wherever the link points.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        // errno is copied at once, since the output calls that follow may change it.
        const int cause = errno;
        if (cause == EEXIST)
            std::cerr << "quil-scenario: " << arguments[1] << " exists already (a file, a folder or a link): it is "
                      << "left as it is\n";
        else
            std::cerr << "quil-scenario: " << arguments[1] << ": cannot be written: " << FileErrorText(cause) << '\n';
        return kExitFailed;
    }
    const std::string text = skeleton.str();
    std::size_t written = 0;
    // One write may take fewer bytes than asked, so the loop goes on from where it stopped. An
    // interrupted call is simply repeated.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    // Taken before close, which may overwrite errno.
    const int cause = written < text.size() ? errno : 0;
    // The close stands first in the condition so that it runs whatever the writing did; some file
    // systems report a failed write only there.
    if (::close(fd) != 0 || written < text.size()) {
        std::cerr << "quil-scenario: " << arguments[1] << ": cannot be written"
                  << (cause != 0 ? std::string(": ") + FileErrorText(cause) : std::string()) << '\n';
        std::error_code error;
        // This call created the file, so nothing older is lost, and a second try does not fail
        // because the name exists. The error_code form keeps a failed removal from throwing.
        std::filesystem::remove(file, error);
        return kExitFailed;
    }
    return kExitOk;
}

int RunCrops(const std::vector<std::string>& arguments)
{
    if (WantsHelp(arguments)) {
        std::cout << "Usage: quil-scenario crops\n\nLists the crop types with the extension of their scenario "
                     "files and the\nplant parts of their Action menu, each with its partIndex.\n";
        return kExitOk;
    }
    if (!HasArguments(arguments, 0, "quil-scenario crops"))
        return kExitUsage;
    std::cout << "Crop type      Extension  Plant parts (partIndex)\n";
    for (const CropType& crop : CropTypeTable()) {
        std::string label = crop.label;
        // The label column is 15 wide, as in the heading, and a label must not be longer: the
        // subtraction is unsigned and would wrap. A three-letter extension and eight blanks fill
        // the 11 columns of "Extension  ".
        std::cout << label << std::string(15 - label.size(), ' ') << CropExtension(crop) << "        ";
        std::string parts;
        // Gives a list such as "0 Leaves, 1 Stems": the partIndex, then the name.
        for (const CropPart& part : PlantParts(crop))
            parts += (parts.empty() ? "" : ", ") + std::to_string(part.index) + " " + part.name;
        std::cout << parts << '\n';
    }
    return kExitOk;
}

}  // namespace quil
