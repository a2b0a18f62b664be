// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>

#include "resources/ControlBuilders.h"
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"
#include "resources/ComposedTexts.h"

namespace quil {

using namespace build;

namespace {

// What sets one referral dialog apart from the next; the rest of the layout is shared and comes
// from ReferralDialog. The pointers are to string literals, which lets the table be constexpr and
// leaves nothing to free.
struct ReferralTexts {
    int id;
    const char* caption;
    const char* instruction;
    const char* listLabel;
};

// AddLabDialogs turns these rows into templates in this order. A further referral needs just a row
// with an id of its own, as the loop there takes the whole table.
constexpr ReferralTexts kReferrals[] = {
    {kNutrientsReferralDialog, "Select Nutrients", "Double click on nutrients you want tested for in the plant part",
     "Nutrients"},
    {kFungicideReferralDialog, "Select Fungicide ", "Double click on fungicides you want tested for resistance to",
     "Fungicide"},
    {kBacteriaReferralDialog, "Select Bacteria", "Double click on bacteria you want tested for in the plant part",
     "Bacteria"},
    {kVirusReferralDialog, "Select Viruses", "Double click on viruses you want tested for in the plant part",
     "Viruses"},
    {kBaitingReferralDialog, "Select Fungi", "Double click on fungi you want baited for in the soil", "Fungi"},
    {kInsecticideReferralDialog, "Select Insecticide",
     "Double click on insecticides you want the insect tested against.", "Insecticide"},
    {kPesticideReferralDialog, "Select Pesticides",
     "Double click on pesticide residues you want the sample tested for ...", "Pesticides"},
};

// Lays out one referral dialog in two columns: the list with its labels and the price on the left,
// the buttons on the right. Widths and the place of the buttons are derived from the list's width,
// so a change of kReferralNameShown moves everything along.
TDialogTemplate ReferralDialog(const ReferralTexts& texts)
{
    // Text of a name takes about three dialog units a character (four are
    // the widest average), with room for the "*" and a scroll bar: a name of
    // kReferralNameShown characters fits one line, and the dialog still fits
    // a 1024-pixel screen at one and a half times the size.
    constexpr int kListWidth = static_cast<int>(kReferralNameShown) * 3 + 16;
    // Left edge of the button column: the margin of 8, the list and a gap of 6. If names of 40
    // characters were shown, the list would be 40 * 3 + 16 = 136 wide, the buttons would start at
    // 150 and the dialog would be 150 + 40 + 6 = 196 wide.
    constexpr int kButtons = 8 + kListWidth + 6;
    TDialogTemplate d;
    d.id = texts.id;
    d.caption = texts.caption;
    d.width = kButtons + 40 + 6;
    d.height = 170;
    // The width has to be set before this, because the instruction label takes it less a margin of
    // 8 on either side.
    d.controls = {
        Label(texts.instruction, 8, 6, d.width - 16, 16),
        Label(texts.listLabel, 8, 26, kListWidth),
        List(kReferralList, 8, 36, kListWidth, 100),
        Button(kTestForAllButton, "Test for All", kButtons, 36, 40),
        Label("Total Cost", 8, 144, 40),
        View(kReferralPrice, 50, 142, 40, 12, kReferralPriceLength),
        Button(IDOK_CONTROL, "OK", kButtons, 100, 40, 14, true),
        Button(IDCANCEL_CONTROL, "Cancel", kButtons, 118, 40),
        Button(kHelpButton, "Help", kButtons, 136, 40),
    };
    return d;
}

// Lays out two columns of buttons, procedures at the left and referrals at the right, in rows 20
// units apart. The callers choose ids and captions; place and width are written here. The vectors
// are taken by value because the loops change the buttons before copying them into the template.
TDialogTemplate ProceduresDialog(int id, const char* caption, std::vector<TControlTemplate> procedures,
                                 std::vector<TControlTemplate> referrals, const char* referralsLabel)
{
    TDialogTemplate d;
    d.id = id;
    d.caption = caption;
    d.width = 220;
    // The longer column sets the height. Three procedures against two referrals make 3 rows and a
    // height of 40 + 60 + 24 = 124, and the right column just ends one row earlier.
    const int rows = static_cast<int>(std::max(procedures.size(), referrals.size()));
    d.height = 40 + rows * 20 + 24;
    d.controls = {Label("Lab Procedures", 8, 6, 96), Label(referralsLabel, 116, 6, 96)};
    int y = 20;
    for (TControlTemplate& button : procedures) {
        button.x = 8;
        button.y = y;
        button.width = 96;
        d.controls.push_back(button);
        y += 20;
    }
    // Back to the first row, so that the two columns line up.
    y = 20;
    for (TControlTemplate& button : referrals) {
        button.x = 116;
        button.y = y;
        button.width = 96;
        d.controls.push_back(button);
        y += 20;
    }
    // OK hangs from the bottom edge, so it follows the number of rows. At 90 with a width of 40 it
    // stands in the middle of the 220 units.
    d.controls.push_back(Button(IDOK_CONTROL, "OK", 90, d.height - 22, 40, 14, true));
    return d;
}

// A button without a place: the zeros stand until ProceduresDialog writes x, y and width. Put
// straight into another dialog it would sit in the top left corner.
TControlTemplate Procedure(int id, const char* caption)
{
    return Button(id, caption, 0, 0);
}

}  // namespace

// Appends the laboratory's templates and leaves those already in the list as they are. Each dialog
// that is written out here gets a block and a fresh template of its own, so no field set for one
// carries over into the next.
void AddLabDialogs(std::vector<TDialogTemplate>& dialogs)
{
    {
        TDialogTemplate d;
        d.id = kLabBenchDialog;
        d.caption = "Collected Items";
        d.width = 160;
        d.height = 186;
        // Both lists hold parts and go through TranslatedRows with the same context, so a change
        // to one belongs in the other too.
        d.controls = {
            Label("Click on an item to look at the results of applying different procedures", 8, 6, 144, 16),
            Label("Collected Objects", 8, 26, 144),
            TranslatedRows(List(kCollectedObjectsList, 8, 36, 144, 64), composed::kPart),
            Label("Collected Insects", 8, 106, 144),
            TranslatedRows(List(kCollectedInsectsList, 8, 116, 144, 64), composed::kPart),
        };
        dialogs.push_back(d);
    }
    dialogs.push_back(ProceduresDialog(kPlantProceduresDialog, "Procedures",
                                       {Procedure(kMicroscopeButton, "Microscope"),
                                        Procedure(kAgarPlatesButton, "Agar Plates"),
                                        Procedure(kHumidityChambersButton, "Humidity Chambers"),
                                        Procedure(kNematodeExtractionButton, "Nematode Extraction")},
                                       {Procedure(kVirusTestingButton, "Virus Testing"),
                                        Procedure(kBacterialTestsButton, "Bacterial Tests"),
                                        Procedure(kNutrientAnalysisButton, "Plant Nutrient Analysis"),
                                        Procedure(kPesticideResidueButton, "Pesticide Residue")},
                                       "Referrals"));
    // kMicroscopeButton stands in the plant dialog as well, so the number alone does not tell
    // which of the two dialogs a command came from.
    dialogs.push_back(ProceduresDialog(kInsectProceduresDialog, "Insect Procedures",
                                       {Procedure(kMicroscopeButton, "Microscope"),
                                        Procedure(kInsectRearingButton, "Insect Rearing")},
                                       {Procedure(kInsectResistanceButton, "Resistance Testing"),
                                        Procedure(kPestIdentificationButton, "Pest Identification")},
                                       "Send away for ..."));
    // The soil has ids of its own for nematode extraction and pesticide residues, although the
    // captions match those of the plant dialog.
    dialogs.push_back(ProceduresDialog(kSoilProceduresDialog, "Soil Procedures",
                                       {Procedure(kSoilExamineButton, "Examine"),
                                        Procedure(kSoilNematodeButton, "Nematode Extraction"),
                                        Procedure(kBaitingButton, "Baiting")},
                                       {Procedure(kSoilNutrientsButton, "Nutrient/pH Analysis"),
                                        Procedure(kSoilPesticidesButton, "Pesticide Residue")},
                                       "Referrals"));
    {
        // The fungus number is a label apart from the words before it and has an id, so it can be
        // replaced without rewriting the words. It starts at "1".
        TDialogTemplate d;
        d.id = kFungiDialog;
        d.caption = "Show Fungi";
        d.width = 220;
        d.height = 132;
        // The margin above the label is the dialog's usual one, as below.
        d.controls = {
            Button(kExamineFungusButton, "Examine Fungus", 8, 18, 96),
            Button(kPathogenicityButton, "Pathogenicity", 8, 38, 96),
            Label("Send away for ...", 116, 8, 96),
            Button(kFungusResistanceButton, "Resistance Testing  >>", 116, 18, 96),
            Button(kFungusIdentificationButton, "Identification", 116, 38, 96),
            Button(kNextFungusButton, "Next Fungus  >>", 116, 66, 96),
            Button(kPreviousFungusButton, "<<  Previous Fungus", 116, 86, 96),
            Label("Fungus Number ", 8, 70, 60),
            Label("1", 70, 70, 24, 8, kFungusNumberStatic),
            Button(IDOK_CONTROL, "OK", 40, 110, 50, 14, true),
            Button(kHelpButton, "Help", 130, 110, 50, 14),
        };
        dialogs.push_back(d);
    }
    {
        TDialogTemplate d;
        d.id = kNematodeMethodsDialog;
        d.caption = "Soil Nematode Extraction Methods";
        d.width = 160;
        d.height = 86;
        d.controls = {
            Button(kCentrifugeFlotationButton, "Centrifuge-Floatation", 20, 10, 120),
            Button(kBaermannFunnelButton, "Modified Baermann Funnel", 20, 32, 120),
            Button(IDOK_CONTROL, "OK", 60, 62, 40, 14, true),
        };
        dialogs.push_back(d);
    }
    for (const ReferralTexts& texts : kReferrals)
        dialogs.push_back(ReferralDialog(texts));
    {
        // The view is given kWholeText where the price view of a referral dialog names a length.
        TDialogTemplate d;
        d.id = kReferralResultsDialog;
        d.caption = "Referral Results";
        d.width = 280;
        d.height = 190;
        d.controls = {
            Label("The results of your referrals are given below", 8, 6, 264),
            View(kReferralResultsView, 8, 18, 264, 144, kWholeText, true),
            Button(IDOK_CONTROL, "OK", 80, 168, 50, 14, true),
            Button(kHelpButton, "Help", 150, 168, 50, 14),
        };
        dialogs.push_back(d);
    }
}

}  // namespace quil
