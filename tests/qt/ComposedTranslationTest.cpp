// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Texts the core puts together at run time, shown in Spanish: the pattern
// translated, each part that is a text of the program in its context, and
// file names, numbers and a case's own words as they are.

#include <gtest/gtest.h>

#include <string>

#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "QtTestSupport.h"
#include "SpanishTranslation.h"
#include "platform/Dialog.h"
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"
#include "platform/qt/Translation.h"
#include "resources/ComposedTexts.h"

namespace quil {
namespace {

struct Shown {
    const char* context;
    std::string text;
    const char* spanish;
};

class ComposedTranslationTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(spanish.Loaded()); }

    SpanishTranslation spanish;
};

TEST_F(ComposedTranslationTest, BuiltTextsAreShownInSpanish)
{
    using namespace composed;
    const Shown cases[] = {
        {"Caption", Compose(kLookClosely, {"Examine Leaves"}), "Examinar hojas de cerca"},
        {"Caption", Compose(kCutInto, {"Examine Pods"}), "Examinar vainas - Cortar"},
        {"Caption", Compose(kInsects, {"Soil"}), "Suelo - Insecto"},
        {"Caption", Compose(kInTheLab, {"Legume Scenario"}), "Escenario de leguminosas - En el laboratorio"},
        {"Caption", Compose(kMicroscope, {"Leaves"}), "Hojas - Microscopio"},
        // A collected insect's row, itself composed, inside a lab finding's caption.
        {"Caption", Compose(kPestIdentification, {"Leaves - Insect2"}),
         "Hojas - Insecto2 - Identificación de la plaga"},
        {"Caption", "Leaves - Insect1", "Hojas - Insecto1"},
        {"Caption", Compose(kNematodeMethod, {"Soil", kBaermannFunnel}),
         "Suelo - Extracción de nematodos - Embudo de Baermann modificado"},
        // A file name is never translated, though it reads like a plant part.
        {"Message", Compose(kFileNotFound, {"Leaves"}), "No se encontró el archivo Leaves"},
        {"Message", Compose(kFileNotSaved, {"/home/ana/Soil: notes.txt", "permission denied"}),
         "No se pudo guardar el archivo /home/ana/Soil: notes.txt: permiso denegado."},
        // A reason that is not one of ours stays as the system gave it.
        {"Message", Compose(kFileNotSaved, {"a.txt", "stale file handle"}),
         "No se pudo guardar el archivo a.txt: stale file handle."},
        {"Message",
         Compose(kResultsSavedIn, {Compose(kFolderNotEntered, {"/home/ana/Quillomar"}), "/home/ana"}),
         "No se puede entrar en la carpeta /home/ana/Quillomar. Los resultados se guardan en /home/ana."},
        // The printout's title is the trainee's own name for it.
        {"Message", Compose(kNotPrinted, {"Leaves", kPrintReasons[1]}), "«Leaves» no se imprimió: cancelado por el usuario."},
        {"Message", Compose(kPrintFileFailed, {"/tmp/ana.pdf: permission denied"}),
         "Fallo al imprimir.  Vuelva a intentarlo.\n\n/tmp/ana.pdf: permission denied."},
        // A case's own words in a caption's part stay as the author wrote them.
        {"Caption", Compose(kMicroscope, {"Hojas jóvenes"}), "Hojas jóvenes - Microscopio"},
        // Whole texts are still looked up whole.
        {"Caption", "Examine Leaves", "Examinar hojas"},
        // No pattern: the text as it is.
        {"Caption", "Leaves Closely Examined Twice", "Leaves Closely Examined Twice"},
        {"Message", "Could not find the file Leaves", "Could not find the file Leaves"},
    };
    for (const Shown& c : cases)
        EXPECT_EQ(Translated(c.context, c.text).toStdString(), c.spanish) << c.text;
}

TEST_F(ComposedTranslationTest, InEnglishABuiltTextIsLeftAsBuilt)
{
    spanish.Remove();
    for (const std::string& text : {Compose(composed::kLookClosely, {"Examine Leaves"}),
                                    Compose(composed::kFileNotSaved, {"a: b", "the disk is full"})})
        EXPECT_EQ(Translated("Caption", text).toStdString(), text);
}

class SpanishWindowsTest : public testing::QtPlatformTest {};

// The collected parts are the program's words: shown in Spanish, while the
// core keeps them (and writes them to the results) in English.
TEST_F(SpanishWindowsTest, CollectedPartsAreShownInSpanishAndKeptInEnglish)
{
    const SpanishTranslation spanish;
    ASSERT_TRUE(spanish.Loaded());
    TDialog dialog(nullptr, DialogTemplate(kCollectedItemsDialog));
    ASSERT_TRUE(dialog.Create());
    Settle();
    dialog.Control(kCollectedObjectsList)->AddString("Leaves");
    dialog.Control(kCollectedObjectsList)->AddString("Soil");
    dialog.Control(kCollectedInsectsList)->AddString("Leaves - Insect1");
    dialog.Control(kCollectedObjectsList)->SetSelection(1);
    const auto& objects = testing::ControlWidget<QListWidget>(dialog, kCollectedObjectsList);
    const auto& insects = testing::ControlWidget<QListWidget>(dialog, kCollectedInsectsList);
    ASSERT_EQ(objects.count(), 2);
    EXPECT_EQ(objects.item(0)->text().toStdString(), "Hojas");
    EXPECT_EQ(objects.item(1)->text().toStdString(), "Suelo");
    EXPECT_EQ(objects.currentRow(), 1);
    ASSERT_EQ(insects.count(), 1);
    EXPECT_EQ(insects.item(0)->text().toStdString(), "Hojas - Insecto1");
    EXPECT_EQ(dialog.Control(kCollectedObjectsList)->SelectedText(), "Soil");
    dialog.Destroy();
}

// The debriefing's headings and totals are the program's lines among the
// case's: those in Spanish, the case's lines as the author wrote them, even
// one that reads like a heading inside a longer line.
TEST_F(SpanishWindowsTest, TheDebriefingsOwnLinesAreShownInSpanishAndTheCasesAsWritten)
{
    const SpanishTranslation spanish;
    ASSERT_TRUE(spanish.Loaded());
    using namespace composed;
    const std::string text = std::string(kSolutionHeading.text) + "\r\n\r\nLate blight. The Solution is: spray.\r\n\r\n" +
                             Compose(kActions, {"12"}) + "\r\n\r\n" + Compose(kTotalCosts, {"82"}) + "\r\n\r\n" +
                             kGeneralFeedbackHeading.text + "\r\n\r\nYou performed  well.\r\n" +
                             Compose(kOneAction, {"1"});
    TDialog dialog(nullptr, DialogTemplate(kFeedbackDialog));
    ASSERT_TRUE(dialog.Create());
    dialog.Control(kFeedbackText)->SetText(text);
    Settle();
    const auto& view = testing::ControlWidget<QPlainTextEdit>(dialog, kFeedbackText);
    EXPECT_EQ(view.toPlainText().toStdString(),
              "La solución es:\n\nLate blight. The Solution is: spray.\n\nHa realizado  12  acciones.\n\n"
              "Sus costes totales fueron: $ 82\n\nEvaluación general:\n\nYou performed  well.\n"
              "Ha realizado  1  acción.");
    EXPECT_EQ(dialog.Control(kFeedbackText)->Text(), text) << "the core keeps its English";
    dialog.Destroy();
}

// A message's caption is often the caption or the button of what it is
// about: the lab finding's, a referral's, a procedure's.
TEST_F(SpanishWindowsTest, AMessagesCaptionIsTranslatedAsTheCaptionItNames)
{
    const SpanishTranslation spanish;
    ASSERT_TRUE(spanish.Loaded());
    const std::pair<const char*, const char*> cases[] = {
        {"Error", "Error"},
        {"Leaves - Microscope", "Hojas - Microscopio"},
        {"Viruses", "Virus"},
        {"Baermann Funnel", "Embudo de Baermann"},
        // A case's own words: as written.
        {"Mildew notes", "Mildew notes"},
    };
    for (const auto& [caption, spanishCaption] : cases) {
        QString shown, text;
        WhenModal<QMessageBox>([&](QMessageBox& box) {
            shown = box.windowTitle();
            text = box.text();
            box.button(QMessageBox::Ok)->click();
        });
        platform.MessageBox(nullptr, "No information entered", caption, TIcon::None, TButtons::Ok);
        EXPECT_EQ(shown.toStdString(), spanishCaption);
        EXPECT_EQ(text.toStdString(), "No se ha introducido información");
    }
}

}  // namespace
}  // namespace quil
