// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog of the program laid out in Spanish, whose texts run longer
// than the English ones: no text cut off, no control over another or past
// the dialog's edge, and the Tab key reaches every control. A picture of
// each dialog is left in the build tree's screenshots folder.

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <memory>
#include <string>

#include "QtTestSupport.h"
#include "SpanishTranslation.h"
#include "platform/DialogTemplate.h"
#include "resources/DialogTemplates.h"
#include "platform/qt/DialogLayout.h"
#include "platform/qt/Translation.h"

namespace quil::testing {
namespace {

class SpanishLayoutTest : public QtPlatformTest {
protected:
    void SetUp() override { ASSERT_TRUE(spanish.Loaded()); }

    SpanishTranslation spanish;
};

// What a control's text needs across and down in its widget, in pixels.
QSize Needed(const QWidget& widget)
{
    const QFontMetrics metrics = widget.fontMetrics();
    const QStyle& style = *widget.style();
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return {};
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            const QRect lines = metrics.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, label->text());
            return {0, lines.height() + label->height() - room.height()};
        }
        // A label that has a buddy hides its "&".
        const QString shown = label->buddy() ? WithoutMnemonics(label->text()) : label->text();
        return {metrics.horizontalAdvance(shown) + label->width() - room.width(), metrics.height()};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        const QString shown = WithoutMnemonics(button->text());
        if (qobject_cast<const QPushButton*>(button))
            return {metrics.horizontalAdvance(shown) + 2 * style.pixelMetric(QStyle::PM_ButtonMargin) / 2,
                    metrics.height()};
        const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
        const int indicator =
            style.pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth);
        const int spacing =
            style.pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing);
        return {indicator + spacing + metrics.horizontalAdvance(shown), metrics.height()};
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget); group && !group->title().isEmpty())
        return {metrics.horizontalAdvance(group->title()) + 8, 0};
    return {};
}

bool Overlaps(const QWidget& a, const QWidget& b)
{
    if (qobject_cast<const QGroupBox*>(&a) || qobject_cast<const QGroupBox*>(&b))
        return false;  // a frame surrounds its controls
    return a.geometry().intersects(b.geometry());
}

TEST_F(SpanishLayoutTest, EveryDialogFitsItsSpanishTexts)
{
    const QString shots = QDir(QStringLiteral(QUIL_SCREENSHOTS_DIR)).absolutePath();
    QDir().mkpath(shots);
    int dialogs = 0;
    for (int id = 1; id < 9000; ++id) {
        const TDialogTemplate* definition = FindDialogTemplate(id);
        if (!definition)
            continue;
        ++dialogs;
        SCOPED_TRACE("dialog " + std::to_string(id) + " \"" + definition->caption + "\"");
        TDialog dialog(nullptr, *definition);
        ASSERT_TRUE(dialog.Create());
        QtDialogPeer& peer = DialogPeerOf(dialog);
        QWidget& widget = peer.DialogWidget();
        widget.show();  // laid out and polished as the trainee sees it
        Settle();
        widget.grab().save(shots + QStringLiteral("/es-dialog-%1.png").arg(id));
        const QRect inside = widget.rect();
        std::vector<QWidget*> controls;
        for (std::size_t index = 0; index < definition->controls.size(); ++index)
            controls.push_back(peer.ControlWidget(static_cast<int>(index)));
        QList<QWidget*> tabbable;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            QWidget& control = *controls[i];
            const std::string text = definition->controls[i].text;
            SCOPED_TRACE("control " + std::to_string(i) + " \"" + text + "\" shown as \"" +
                         Translated(context::kDialog, text).toStdString() + "\"");
            const QSize need = Needed(control);
            EXPECT_LE(need.width(), control.width() + 1) << "cut off across";
            EXPECT_LE(need.height(), control.height() + 1) << "cut off below";
            EXPECT_TRUE(inside.contains(control.geometry())) << "past the dialog's edge";
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(Overlaps(control, *controls[j]))
                    << "over control " << j << " \"" << definition->controls[j].text << "\"";
            if (control.isEnabled() && (control.focusPolicy() & Qt::TabFocus))
                tabbable << &control;
        }
        // Tab from the first control goes round every control that takes the keyboard.
        if (!tabbable.isEmpty()) {
            QList<QWidget*> reached;
            QWidget* at = tabbable.front();
            do {
                if (tabbable.contains(at) && !reached.contains(at))
                    reached << at;
                at = at->nextInFocusChain();
            } while (at && at != tabbable.front());
            EXPECT_EQ(reached.size(), tabbable.size()) << "Tab does not reach every control";
        }
    }
    EXPECT_GT(dialogs, 30);
}

QSet<QString> Anchors(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> anchors;
    const QString html = QString::fromUtf8(file.readAll());
    for (const auto& match : QRegularExpression(QStringLiteral("<a name=\"([^\"]*)\"")).globalMatch(html))
        anchors << match.captured(1);
    return anchors;
}

// The results' save failure keeps the program's sentence and gives the file
// and the reason on a second line: the sentence and the reason are
// translated, the file's name is not.
TEST_F(SpanishLayoutTest, TheResultsSaveFailureIsTranslatedButTheFileName)
{
    struct Case {
        std::string english;
        std::string spanish;
    };
    const Case cases[] = {
        {"Could not save file.\nann.qlm: permission denied.", "No se pudo guardar el archivo.\nann.qlm: permiso denegado."},
        {"Could not save file.\na: b.qlm: the disk is full.", "No se pudo guardar el archivo.\na: b.qlm: el disco está lleno."},
        // A reason the system words itself stays as it is.
        {"Could not save file.\nann.qlm: stale file handle.", "No se pudo guardar el archivo.\nann.qlm: stale file handle."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Translated(context::kMessage, c.english).toStdString(), c.spanish) << c.english;
}

TEST(SpanishHelp, TheHelpInTheDesktopsLanguageIsFoundBesideTheEnglishOne)
{
    const QString english = QStringLiteral(QUIL_DATA_SOURCE_DIR "/quil.hlp");
    const QString spanish = QStringLiteral(QUIL_DATA_SOURCE_DIR "/quil_es.hlp");
    struct Case {
        const char* locale;
        QString file;
    };
    const Case cases[] = {{"es_ES", spanish}, {"es_MX", spanish}, {"es", spanish},
                          {"en_GB", english}, {"fr_FR", english}, {"C", english}};
    for (const Case& c : cases)
        EXPECT_EQ(LocalisedFile(english, QLocale(QString::fromLatin1(c.locale))).toStdString(), c.file.toStdString())
            << c.locale;
    // Every keyword a window opens the help at is in the Spanish file too.
    const QSet<QString> anchors = Anchors(english);
    EXPECT_GT(anchors.size(), 5);
    EXPECT_EQ(Anchors(spanish), anchors);
}

}  // namespace
}  // namespace quil::testing
