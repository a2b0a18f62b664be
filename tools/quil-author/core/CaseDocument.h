// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One case being written: its YAML source as text, the scenario the toolkit
// reads from it, what "check" finds in it, and its compiled file. The editor's
// window holds one; every view of the case is made from it anew after each
// change, so none can fall behind the source.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CaseOutline.h"
#include "CropMenus.h"
#include "Finding.h"
#include "ScenarioSource.h"

namespace quil {

// A finding as the editor lists it: the place named as the trainee reads it.
struct PlacedFinding {
    Finding finding;
    std::string place;  // "Leaves: Cut Into: Cost"
    std::string path;   // the field, for opening its form
    int command = 0;    // the command item the finding asks for, when the case has none
};

class CaseDocument {
public:
    // source is the whole YAML text; folder is where its pictures are (the
    // source's own folder), empty for a case never saved.
    CaseDocument(std::string source, std::filesystem::path folder);

    const std::string& Source() const { return source_; }
    void SetSource(std::string source);

    const ScenarioSource& Loaded() const { return loaded_; }
    const Scenario& Case() const { return *loaded_.scenario; }
    const CropType* Crop() const { return loaded_.crop; }
    const std::filesystem::path& MediaFolder() const { return folder_; }
    void SetMediaFolder(std::filesystem::path folder);

    // What "quil-scenario check" reports for the source, in line order.
    const std::vector<Finding>& Findings() const { return findings_; }
    std::vector<PlacedFinding> PlacedFindings() const;
    int ErrorCount() const;

    // The menus as the trainee meets them; empty without a crop.
    const OutlineNode& Outline() const { return outline_; }

    // The scenario file's bytes, or nothing with the problems that stop it
    // (what compile refuses, and every error check reports).
    std::optional<std::string> Compile(std::vector<Finding>& problems) const;

    // The summary of the route that compile writes beside the scenario file
    // named outputFileName, for the class results; nothing without a route.
    std::optional<std::string> RouteSummaryText(const std::string& outputFileName) const;

    // The pictures and videos the case names, each once.
    std::vector<std::string> MediaNames() const;

private:
    void Reload();

    std::string source_;
    std::filesystem::path folder_;
    ScenarioSource loaded_;
    std::vector<Finding> findings_;
    OutlineNode outline_;
};

// The skeleton "quil-scenario new" writes for the crop.
std::string NewCaseSource(const CropType& crop, const std::string& fileName);

// The source with a "crop:" line for the crop, put before the first key.
std::string WithCropLine(const std::string& source, const CropType& crop);

// Where a case's pictures live: a "media" folder beside the source, as the
// samples and the installed examples keep them, else the source's own folder.
std::filesystem::path MediaFolderOf(const std::filesystem::path& sourceFolder);

// A name for a picture imported from original, within what the scenario file
// holds and a trainee's file system takes, that names no file in folder.
// A clip keeps its extension, lower-cased (".avi").
std::string PictureNameFor(const std::string& original, const std::filesystem::path& folder,
                           const std::string& extension = ".bmp");

}  // namespace quil
