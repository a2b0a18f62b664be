// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The keys under which a YAML source holds each record's fields, in the order
// a dump writes them, with the kind of every text. One description serves the
// loader, the dumper and the checker: each is a visitor with the methods
// Text, Number, Record, Records, Entries, Parts and CommandItems.

#include <concepts>
#include <type_traits>

#include "CheckTexts.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioTexts.h"

namespace quil {

// Walks every scenario record field by field and hands each field to a visitor, which decides
// whether to read, write or judge it. The visitor steers the descent: its Record, Records,
// Entries, Parts and CommandItems call Describe again for the records inside, starting from the
// overload for Scenario. This concept lets one overload take a record both as const, as the
// checker passes it, and as mutable, as the loader does. A key added here therefore reaches every
// visitor at once, and the order of calls is the order in which they meet the fields.
template <class T, class R>
concept RecordOf = std::same_as<std::remove_const_t<T>, R>;

// What a visitor may need to know about a number besides its value. The loader reads only
// required; when an optional number is missing it leaves the record's value alone and does not
// apply defaultValue.
struct NumberField {
    int defaultValue = 0;
    bool required = false;
};

// Decides where commandId stands in an InfoItem and whether it must be given.
enum class ItemRole { Finding, CommandItem };

// Every type other than InsectRecord gets the fungi capacity, so a third kind of list would need
// its own branch here and in RecordName.
template <class R>
constexpr std::uint16_t ListCapacity()
{
    if constexpr (std::is_same_v<R, InsectRecord>)
        return kInsectsCapacity;
    else
        return kFungiCapacity;
}

template <class R>
constexpr const char* RecordName()
{
    if constexpr (std::is_same_v<R, InsectRecord>)
        return check::kInsects;
    else
        return check::kFungi;
}

// A command item leads with the command it answers.
template <class V, RecordOf<InfoItem> T>
void Describe(V& v, T& item, ItemRole role = ItemRole::Finding)
{
    // Required, because a command item without its command would answer nothing; the loader
    // reports the missing key at the line of the enclosing mapping.
    if (role == ItemRole::CommandItem)
        v.Number("commandId", item.commandId, NumberField{0, true});
    // The last argument is the text an unset name holds. The loader and the checker ignore it, and
    // the checker compares media names with kNotYetSelected itself.
    v.Text("pictureFile", item.pictureFile, TextKind::PictureFile, kNotYetSelected);
    v.Text("videoFile", item.videoFile, TextKind::VideoFile, kNotYetSelected);
    v.Text("reservedName", item.reservedName, TextKind::ReservedName, kNotYetSelected);
    v.Text("text", item.text, TextKind::ItemText);
    v.Text("debriefCarriedOut", item.debriefCarriedOut, TextKind::Debrief);
    v.Text("debriefNotCarriedOut", item.debriefNotCarriedOut, TextKind::Debrief);
    v.Text("cost", item.cost, TextKind::Cost);
    // For a finding the same field comes late and is optional. The two role tests exclude each
    // other, so commandId is visited exactly once.
    if (role == ItemRole::Finding)
        v.Number("commandId", item.commandId);
    v.Number("importantClue", item.importantClue);
}

template <class V, RecordOf<ReferralEntry> T>
void Describe(V& v, T& entry)
{
    v.Text("name", entry.name, TextKind::EntryName);
    v.Text("response", entry.response, TextKind::EntryResponse);
}

template <class V, RecordOf<ReferralList> T>
void Describe(V& v, T& list)
{
    v.Text("header", list.header, TextKind::ReferralHeader);
    // Has the same kind as an item's cost, so the same whole-number rule applies to it.
    v.Text("costPerTest", list.costPerTest, TextKind::Cost);
    v.Text("debriefCarriedOut", list.debriefCarriedOut, TextKind::Debrief);
    v.Text("debriefNotCarriedOut", list.debriefNotCarriedOut, TextKind::Debrief);
    v.Number("importantClue", list.importantClue);
    // Goes through Entries, not Records, because the list is a plain member that always exists and
    // not an optional one.
    v.Entries("entries", list.entries);
}

template <class V, RecordOf<FungusRecord> T>
void Describe(V& v, T& fungus)
{
    // These records are optional; the visitor sees the optional itself, so it can tell an absent
    // record from an empty one.
    v.Record("examine", fungus.examine);
    v.Record("pathogenicity", fungus.pathogenicity);
    v.Record("identification", fungus.identification);
    v.Record("resistance", fungus.resistance);
}

template <class V, RecordOf<InsectRecord> T>
void Describe(V& v, T& insect)
{
    v.Number("reservedValue", insect.reservedValue);
    v.Number("reservedFlag", insect.reservedFlag);
    v.Record("examine", insect.examine);
    v.Record("sample", insect.sample);
    v.Record("microscope", insect.microscope);
    v.Record("rearing", insect.rearing);
    v.Record("identification", insect.identification);
    v.Record("resistance", insect.resistance);
}

// A part's number defaults to its slot.
template <class V, RecordOf<PlantPart> T>
void Describe(V& v, T& part, int slot)
{
    // The slot is passed on as the default, so the part in slot 3 that gives no partIndex is
    // understood to have number 3.
    v.Number("partIndex", part.partIndex, NumberField{slot});
    v.Number("reserved", part.reserved);
    v.Record("look", part.look);
    v.Record("cutInto", part.cutInto);
    v.Record("microscope", part.microscope);
    v.Record("humidityChambers", part.humidityChambers);
    v.Record("nematodeExtraction", part.nematodeExtraction);
    v.Record("nutrients", part.nutrients);
    v.Record("pesticides", part.pesticides);
    v.Record("bacteria", part.bacteria);
    v.Record("viruses", part.viruses);
    // Optional lists, for which an absent key and an empty list are different things.
    v.Records("fungi", part.fungi);
    v.Records("insects", part.insects);
}

template <class V, RecordOf<SoilRecord> T>
void Describe(V& v, T& soil)
{
    v.Number("reserved", soil.reserved);
    v.Record("examineClosely", soil.examineClosely);
    v.Record("examine", soil.examine);
    v.Record("centrifugeFlotation", soil.centrifugeFlotation);
    v.Record("baermannFunnel", soil.baermannFunnel);
    v.Record("nutrients", soil.nutrients);
    v.Record("pesticides", soil.pesticides);
    v.Records("insects", soil.insects);
    v.Record("baiting", soil.baiting);
}

template <class V, RecordOf<Scenario> T>
void Describe(V& v, T& scenario)
{
    v.Text("phrase", scenario.phrase, TextKind::Phrase);
    v.Text("reservedName1", scenario.reservedName1, TextKind::HeaderLine, kNotYetSelected);
    // Both image names are described as header lines, not picture files, so the checker's walk
    // does not look for the files. Its SponsorImages does that separately, and only when
    // sponsorGraphics is not 0.
    v.Text("startupImage", scenario.startupImage, TextKind::HeaderLine, kNotYetSelected);
    v.Text("logoImage", scenario.logoImage, TextKind::HeaderLine, kNotYetSelected);
    v.Text("reservedName2", scenario.reservedName2, TextKind::HeaderLine, kNotYetSelected);
    v.Text("author", scenario.author, TextKind::HeaderLine);
    v.Text("reservedName3", scenario.reservedName3, TextKind::HeaderLine, kNotYetSelected);
    v.Text("acknowledgements", scenario.acknowledgements, TextKind::Acknowledgements);
    // The only number in the scenario's own fields whose default is not 0.
    v.Number("solutionAvailable", scenario.solutionAvailable, NumberField{1});
    v.Number("sponsorGraphics", scenario.sponsorGraphics);
    v.Parts("parts", scenario.parts);
    v.CommandItems("commandItems", scenario.commandItems);
    v.Record("soil", scenario.soil);
}

}  // namespace quil
