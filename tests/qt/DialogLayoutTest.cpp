// The program's dialogs laid out from their templates keep every text
// whole, from small fonts to large ones.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

#include "ControlsDialog.h"
#include "QtTestSupport.h"
#include "platform/qt/DialogLayout.h"
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"

namespace quil::testing {
namespace {

// Tests here change the font of the whole application. The destructor puts it back even when an
// ASSERT leaves a test early, so later tests do not inherit it.
class DialogLayoutTest : public QtPlatformTest {
protected:
    ~DialogLayoutTest() override { QApplication::setFont(original_); }

    // Names the texts that do not fit their widgets.
    static std::vector<std::string> CutTexts(QWidget& dialog)
    {
        std::vector<std::string> cut;
        for (auto* label : dialog.findChildren<QLabel*>()) {
            // An empty label has nothing to cut.
            if (label->text().isEmpty())
                continue;
            // A wrapped label is as wide as its box, so the question is whether the lines it needs
            // at that width fit the height. A label on one line is measured by its width.
            const bool fits = label->wordWrap()
                                  ? label->heightForWidth(label->width()) <= label->height()
                                  : label->fontMetrics().horizontalAdvance(label->text()) <= label->width();
            if (!fits)
                cut.push_back(label->text().toStdString());
        }
        for (auto* button : dialog.findChildren<QAbstractButton*>()) {
            // The ampersand that marks a shortcut is not drawn, and measuring it would make the
            // text seem too wide.
            const QString text = WithoutMnemonics(button->text());
            if (button->fontMetrics().horizontalAdvance(text) > button->width())
                cut.push_back(text.toStdString());
        }
        return cut;
    }

    // Read as the fixture is built, before a test sets another font.
    QFont original_ = QApplication::font();
};

// Lays out every listed dialog at five font sizes. The check against the dialog's rectangle takes
// direct children only, because geometry() is relative to a widget's own parent.
TEST_F(DialogLayoutTest, NoTextIsCutAtAnyUsualFontSize)
{
    const int ids[] = {kSignInDialog,         kAboutDialog,           kRunningTotalDialog,
                           kDiagnosisDialog,      kCollectedItemsDialog,  kItemCollectedDialog,
                           kShowInsectsDialog, kLabBenchDialog, kPlantProceduresDialog,
                           kFungiDialog, kInsectProceduresDialog, kSoilProceduresDialog,
                           kNematodeMethodsDialog, kNutrientsReferralDialog, kFungicideReferralDialog,
                           kBacteriaReferralDialog, kVirusReferralDialog, kBaitingReferralDialog,
                           kInsecticideReferralDialog, kPesticideReferralDialog, kReferralResultsDialog,
                           kAbortDialog, kPrinterSetupDialog, kFeedbackDialog, kResultsNameDialog};
    std::vector<const TDialogTemplate*> dialogs;
    for (int id : ids)
        dialogs.push_back(&DialogTemplate(id));
    // The shared template is used and not a fresh ControlsTemplate(), since the list keeps only
    // its address.
    dialogs.push_back(&ControlsTemplateRef());
    for (int points : {7, 9, 11, 14, 18}) {
        // Each size starts from the original font, so only the size differs between rounds.
        QFont font = original_;
        font.setPointSize(points);
        // Set before the dialogs are made, so that they are laid out in this font.
        QApplication::setFont(font);
        for (const TDialogTemplate* definition : dialogs) {
            // Lives for one round of the loop, so the dialog is gone before the next one is
            // created.
            TDialog dialog(nullptr, *definition);
            ASSERT_TRUE(dialog.Create());
            QWidget& widget = DialogPeerOf(dialog).DialogWidget();
            EXPECT_EQ(CutTexts(widget), std::vector<std::string>{}) << "dialog " << definition->id << " at " << points << " pt";
            // Every control lies inside the dialog.
            for (auto* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                EXPECT_TRUE(widget.rect().contains(child->geometry()))
                    << "dialog " << definition->id << " at " << points << " pt";
        }
    }
}

TEST_F(DialogLayoutTest, ALabelTwoLinesHighWraps)
{
    TDialog dialog(nullptr, DialogTemplate(kAboutDialog));
    ASSERT_TRUE(dialog.Create());
    // Counts labels without naming them, so a change to the About template that adds or flattens a
    // tall text has to change this number too.
    int wrapped = 0;
    for (auto* label : DialogPeerOf(dialog).DialogWidget().findChildren<QLabel*>())
        wrapped += label->wordWrap() ? 1 : 0;
    // The three texts of the About dialog that have boxes more than a line high.
    EXPECT_EQ(wrapped, 3);
}

TEST(DialogScale, FollowsTheFont)
{
    QFont small = QApplication::font();
    small.setPointSize(8);
    QFont large = small;
    large.setPointSize(16);
    const DialogScale a = BaseScale(QFontMetrics(small));
    const DialogScale b = BaseScale(QFontMetrics(large));
    // Twice the point size should about double the scale; 1.6 leaves room for font metrics that do
    // not grow evenly.
    EXPECT_GT(b.x, a.x * 1.6);
    EXPECT_GT(b.y, a.y * 1.6);
    // Edges meet: a box ends where the next begins.
    const QRect left = ToPixels(a, 3, 5, 7, 9);
    const QRect right = ToPixels(a, 10, 5, 7, 9);
    // QRect::right() is the last pixel inside the box, hence the 1.
    EXPECT_EQ(left.right() + 1, right.left());
}

}  // namespace
}  // namespace quil::testing
