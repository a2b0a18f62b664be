// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Quillomar Case Editor's window: the crop's menus as the trainee meets them
// on the left, the chosen item's form on the right, the checks below. Every
// change is one step on the undo stack and changes only its part of the
// source.

#include <QMainWindow>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QUndoStack>

#include <memory>
#include <vector>

#include "CaseDocument.h"
#include "SourceEdit.h"

class QFormLayout;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace quil {

inline constexpr const char* kEditorName = "Quillomar Case Editor";

class AuthorWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit AuthorWindow(QWidget* parent = nullptr);
    ~AuthorWindow() override;

    // Without asking; false with a message box when the file cannot be read.
    bool OpenFile(const QString& path);
    bool SaveTo(const QString& path);
    // Starts a case of the crop from the toolkit's skeleton, not yet saved.
    void StartNewCase(const CropType& crop);
    // Writes the scenario file beside the source; its path, or empty.
    QString CompileBeside();

    const CaseDocument* Document() const { return document_.get(); }
    QUndoStack& UndoStack() { return undo_; }
    QTreeWidget* MenuTree() const { return tree_; }
    QListWidget* ChecksList() const { return checks_; }
    QListWidget* RouteList() const { return route_; }
    QString RouteTotal() const;
    QWidget* FormArea() const;
    QString FilePath() const { return path_; }

    // Converts the picture into a bitmap in the case's folder and names it
    // in the chosen item; the bitmap's path, or empty after telling why.
    QString ImportPictureFrom(const QString& file);

    // Copies a clip into the case's folder and names it in the chosen item.
    QString AddClipFrom(const QString& file);

    // Adds the chosen item of the menus to the route, as one change.
    void AddChosenToRoute();

    // Opens the form of the item at path, with field marked when given.
    bool ShowPath(const std::string& path, const std::string& field = {});
    // Writes one field of the shown record as a single undoable change.
    bool SetField(const std::string& field, const std::string& text, bool number = false);
    // The simulator's program and the arguments "Play as trainee" starts it with.
    QString SimulatorProgram() const;
    QStringList PlayArguments(const QString& scenarioFile) const;
    // Compiles into a fresh folder with the case's pictures; the scenario
    // file's path, or empty after telling why.
    QString CompileForPlay();

    void ApplySource(const std::string& source);  // for the undo commands

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void NewCase();
    void Open();
    bool Save();
    bool SaveAs();
    void Compile();
    void Play();
    void ImportPicture();
    void AddClip();
    void AddListElement(const std::string& listPath, const std::vector<NewField>& fields, const QString& what);
    void RemoveRecord();
    void AddRouteStep(const std::string& step);
    void RemoveRouteStep();
    void MoveRouteStep(int by);
    void FillRoute();
    bool MaybeSave();
    void Refresh();
    void FillTree();
    void FillChecks();
    void ShowForm(const OutlineNode* node, const std::string& markField = {});
    void ChangeCrop(const std::string& label);
    void ChangeSource(const std::string& source, const QString& what);
    // The edit as one change, or a message why it was refused; the form is
    // rebuilt unless keepForm.
    bool ApplyEdit(const SourceEdit& edit, const QString& title, const QString& what, bool keepForm);
    std::optional<std::string> CompiledOrTold(const QString& title, const QString& refusal);
    void AddRecent(const QString& path);
    void FillRecent();
    void UpdateTitle();
    const OutlineNode* CurrentNode() const;

    std::unique_ptr<CaseDocument> document_;
    QString path_;
    QUndoStack undo_;
    QTreeWidget* tree_ = nullptr;
    QScrollArea* formScroll_ = nullptr;
    QListWidget* checks_ = nullptr;
    QLabel* checksTitle_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QTabWidget* panels_ = nullptr;
    QListWidget* route_ = nullptr;
    QLabel* routeTotal_ = nullptr;
    QListWidget* routeClues_ = nullptr;
    QPlainTextEdit* routePoints_ = nullptr;
    QPushButton* addStep_ = nullptr;
    std::string shownName_;  // the node whose form is up, by its place name
    std::string shownPath_;
    bool writing_ = false;   // a change from the form itself: the form stays as it is
    std::unique_ptr<QTemporaryDir> playFolder_;  // the latest compile for play
    // Folders of simulators started earlier: each stays while its simulator runs.
    struct Played {
        std::unique_ptr<QTemporaryDir> folder;
        qint64 pid = 0;
    };
    std::vector<Played> played_;
};

}  // namespace quil
