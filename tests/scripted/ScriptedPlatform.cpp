// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scripted/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "graphics/GWindow.h"
#include "base/Utf8.h"

namespace quil {

namespace {

const char* KindName(ScriptStep::Kind kind)
{
    switch (kind) {
    case ScriptStep::Kind::Dialog: return "dialog";
    case ScriptStep::Kind::Message: return "message box";
    case ScriptStep::Kind::Help: return "help";
    case ScriptStep::Kind::HelpQuit: return "help quit";
    case ScriptStep::Kind::Program: return "program start";
    case ScriptStep::Kind::Media: return "media command";
    case ScriptStep::Kind::FileDialog: return "file dialog";
    }
    // Reached only by a value outside the enumerators. The switch has no default case, so a
    // compiler can warn when a new kind is added without a name.
    return "?";
}

const char* IconName(TIcon icon)
{
    switch (icon) {
    case TIcon::None: return "no icon";
    case TIcon::Exclamation: return "exclamation";
    case TIcon::Question: return "question";
    case TIcon::Error: return "error";
    }
    return "?";
}

const char* ButtonsName(TButtons buttons)
{
    switch (buttons) {
    case TButtons::Ok: return "OK";
    case TButtons::YesNo: return "Yes/No";
    case TButtons::YesNoCancel: return "Yes/No/Cancel";
    case TButtons::YesNoDefaultNo: return "Yes/No, No by default";
    }
    return "?";
}

std::string Quote(const std::string& text)
{
    return "\"" + text + "\"";
}

std::string JoinArguments(const std::vector<std::string>& arguments)
{
    std::string joined;
    // The separator depends on joined still being empty. That test holds even for an empty
    // argument, since Quote adds two quote marks: the arguments a and an empty string give ["a"
    // ""].
    for (const auto& argument : arguments)
        joined += (joined.empty() ? "" : " ") + Quote(argument);
    return "[" + joined + "]";
}

// Reads width and height from a bitmap file's headers, so that tests can use
// real picture files without a screen.
std::optional<TBitmap> ReadBitmapHeader(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // 26 bytes reach just past the height field, which fills offsets 22 to 25. A shorter file
    // fails the read and counts as no bitmap.
    unsigned char header[26] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) || header[0] != 'B' || header[1] != 'M')
        return std::nullopt;
    // Puts a little-endian number together byte by byte, whatever the byte order of the host: 80
    // 02 00 00 gives 0x280, or 640. The top byte is made unsigned first because it is shifted into
    // the sign bit.
    auto le32 = [&](int at) {
        return static_cast<std::int32_t>(header[at] | header[at + 1] << 8 | header[at + 2] << 16 |
                                         static_cast<unsigned>(header[at + 3]) << 24);
    };
    const std::int32_t width = le32(18);
    const std::int32_t height = le32(22);
    if (width <= 0 || height == 0)
        return std::nullopt;
    // A negative height marks a bitmap whose rows are stored from the top down, so -480 is a
    // picture 480 high. Only the size is filled in; the third member stays null, as no pixels are
    // read.
    return TBitmap{width, height < 0 ? -height : height, nullptr};
}

// Takes the place of a real window on the screen: it keeps the rectangle, the drawn menu and the
// modal result, and draws nothing. The helpers below find it again with a dynamic_cast from
// Peer(). It holds references to the platform and the window, so both must outlive it.
class ScriptedPeer : public TWindowPeer {
public:
    ScriptedPeer(ScriptedPlatform& platform, TWindow& window) : platform_(platform), window_(window)
    {
        rect_ = window.initialRect;
        MenuChanged();  // a window is made with its menu bar drawn
    }
    // Takes the window out of the platform's lists, so that Advance cannot call EvTimer on a
    // window whose peer has gone.
    ~ScriptedPeer() override { platform_.ForgetWindow(&window_); }

    void SetCaption(const std::string&) override {}
    void Show(TShow) override {}
    void Enable(bool) override {}
    void SetFocus() override { platform_.focus = &window_; }
    void SetTopmost() override {}
    void Move(const TRect& rect) override { rect_ = rect; }
    TRect Rect() const override { return rect_; }
    // A maximized window gets its size from the metrics alone, and rect_ plays no part. Otherwise
    // the caption and menu bar come off the height: 300 with a caption of 20 and a menu bar of 18
    // leaves 262. A window lower than its own bars gets 0, not a negative height.
    TRect ClientRect() const override
    {
        const TScreenMetrics metrics = platform_.metrics;
        if (window_.ShowState() == TShow::Maximized)
            return {0, 0, metrics.fullScreenClientWidth, metrics.fullScreenClientHeight};
        int height = rect_.height;
        if (window_.style.caption)
            height -= metrics.captionHeight;
        if (window_.Menu())
            height -= metrics.menuBarHeight;
        return {0, 0, rect_.width, std::max(0, height)};
    }
    // Keeps the menu bar as drawn: what the trainee sees until the next redraw.
    void MenuChanged() override
    {
        ++menuRedraws;
        drawnMenu = window_.Menu() ? std::make_unique<TMenu>(*window_.Menu()) : nullptr;
    }
    void ContentsChanged() override {}
    void ControlChanged(int controlId) override { ++controlChanges[controlId]; }
    // Closes nothing by itself. It leaves a mark that IsOpen sees at once and that ExecuteDialog
    // reads when the step's actions have returned; the dialog is destroyed there.
    void EndModal(int result) override
    {
        ended = true;
        this->result = result;
    }

    bool ended = false;
    int result = 0;
    int menuRedraws = 0;
    std::unique_ptr<TMenu> drawnMenu;
    std::map<int, int> controlChanges;

private:
    ScriptedPlatform& platform_;
    TWindow& window_;
    TRect rect_;
};

// A dialog without a scripted peer counts as ended, so the drivers do not send events to it.
bool EndedModal(const TDialog& dialog)
{
    auto* peer = dynamic_cast<ScriptedPeer*>(dialog.Peer());
    return !peer || peer->ended;
}

// Code points of a UTF-8 text (bad bytes pass as themselves).
std::u32string CodePoints(const std::string& utf8)
{
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells how many bytes follow, and the mask keeps its payload bits. For C3
        // A9, extra is 1 and the mask 0x1F, so C3 gives 3, and 3 << 6 | 0x29 makes 0xE9. A stray
        // continuation byte (0x80 to 0xBF) has extra 0 and passes unchanged.
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        ++i;
        // The bound on i ends a sequence cut off by the end of the text, and what was gathered so
        // far is put out as one code point.
        for (; extra > 0 && i < utf8.size(); --extra, ++i)
            cp = cp << 6 | (static_cast<unsigned char>(utf8[i]) & 0x3F);
        out.push_back(cp);
    }
    return out;
}

}  // namespace

// Names only what the step pins down, so a failure shows what was really demanded. A message step
// with an icon but neither caption nor buttons reads: message box "Quit?", question.
std::string ScriptStep::Describe() const
{
    std::ostringstream out;
    out << KindName(kind);
    switch (kind) {
    case Kind::Dialog:
        out << " " << dialogId;
        if (caption)
            out << " with caption " << Quote(*caption);
        break;
    case Kind::Message:
        out << " " << Quote(text);
        if (caption)
            out << " with caption " << Quote(*caption);
        if (icon)
            out << ", " << IconName(*icon);
        if (buttons)
            out << ", " << ButtonsName(*buttons);
        break;
    case Kind::Help:
        out << " at keyword " << Quote(text);
        break;
    case Kind::HelpQuit:
        break;
    case Kind::Program:
        out << " " << JoinArguments(arguments);
        break;
    case Kind::Media:
        out << " " << Quote(text);
        break;
    case Kind::FileDialog:
        // The answer tells the two outcomes apart, as ExpectFileDialog stores IDOK with a path and
        // IDCANCEL without one.
        out << " with caption " << Quote(caption.value_or(""))
            << (answer == IDOK ? ", choosing " + Quote(text) : std::string(", cancelled"));
        break;
    }
    return out.str();
}

// --- ScriptedDialog ---

TControl& ScriptedDialog::Control(int id)
{
    TControl* control = dialog_.Control(id);
    if (!control) {
        ADD_FAILURE() << "dialog " << dialog_.Template().id << " has no control " << id;
        // Control returns a reference, so there is nothing to give back here. The throw also ends
        // the rest of the step's actions; ExecuteDialog catches it and still destroys the dialog.
        throw std::runtime_error("no control");
    }
    return *control;
}

// Counts the ControlChanged calls since the peer was made. A control that never changed and a
// dialog without a scripted peer both give 0.
int ScriptedDialog::Changes(int controlId) const
{
    auto* peer = dynamic_cast<ScriptedPeer*>(dialog_.Peer());
    if (!peer)
        return 0;
    auto found = peer->controlChanges.find(controlId);
    return found == peer->controlChanges.end() ? 0 : found->second;
}

bool ScriptedDialog::IsOpen() const
{
    return dialog_.IsCreated() && !EndedModal(dialog_);
}

// Feeds the text to the control one code point at a time, as keystrokes, so that TypeChar judges
// each character by itself. Paste hands over the whole text at once.
ScriptedDialog& ScriptedDialog::Type(int controlId, const std::string& utf8)
{
    TControl& control = Control(controlId);
    EXPECT_TRUE(control.IsEnabled()) << "typing into disabled control " << controlId;
    for (char32_t c : CodePoints(utf8))
        control.TypeChar(c);
    return *this;
}

ScriptedDialog& ScriptedDialog::Paste(int controlId, const std::string& utf8)
{
    TControl& control = Control(controlId);
    EXPECT_TRUE(control.IsEnabled()) << "pasting into disabled control " << controlId;
    // The control decides what it takes, given the length it already holds in characters, not
    // bytes. What it admits goes at the end of its text; if that is nothing, SetText is not called
    // at all.
    const std::string admitted = control.Admit(CodePoints(utf8), Utf8Length(control.Text()), true);
    if (!admitted.empty())
        control.SetText(control.Text() + admitted);
    return *this;
}

// Enter goes one of three ways: a list box is notified first and then the default button is
// pressed, a control that takes the key gets a carriage return, and for the others the default
// button is pressed, or IDOK if none is marked.
ScriptedDialog& ScriptedDialog::PressEnter(int controlId)
{
    TControl& control = Control(controlId);
    if (control.Kind() == TControlKind::ListBox) {
        EXPECT_GE(control.Selection(), 0) << "list " << controlId << " has no current row";
        dialog_.EvNotify(controlId, TNotification::Enter);
        for (const auto& c : dialog_.Controls())
            if (IsOpen() && c->Kind() == TControlKind::PushButton && c->Definition().defaultButton)
                return Press(c->Id());
        return *this;
    }
    if (control.TakesEnterKey()) {
        control.TypeChar('\r');
        return *this;
    }
    int button = IDOK;
    for (const auto& c : dialog_.Controls())
        if (c->Kind() == TControlKind::PushButton && c->Definition().defaultButton)
            button = c->Id();
    return Press(button);
}

ScriptedDialog& ScriptedDialog::Press(int buttonId)
{
    EXPECT_TRUE(IsOpen()) << "pressing " << buttonId << " in a dialog that has closed";
    // EXPECT_TRUE reports but does not return, so the test is made again to keep the command from
    // a closed dialog. A disabled button is handled the same way below: reported, and no command
    // sent.
    if (!IsOpen())
        return *this;
    TControl& control = Control(buttonId);
    EXPECT_EQ(control.Kind(), TControlKind::PushButton) << "control " << buttonId << " is not a push button";
    EXPECT_TRUE(control.IsEnabled()) << "button " << buttonId << " is disabled";
    if (control.IsEnabled())
        dialog_.EvCommand(buttonId);
    return *this;
}

// Sends IDCANCEL without looking for a button of that id, so it works in dialogs that have none.
// Unlike Press, it does nothing and reports nothing when the dialog is already closed.
ScriptedDialog& ScriptedDialog::PressEscape()
{
    if (IsOpen())
        dialog_.EvCommand(IDCANCEL);
    return *this;
}

// Goes through EvClose and not through the IDCANCEL command, so a dialog that treats the two
// differently can be tested both ways.
ScriptedDialog& ScriptedDialog::PressCloseBox()
{
    if (IsOpen())
        dialog_.EvClose();
    return *this;
}

// A radio button is always turned on, while other buttons are toggled: Check on a box already
// checked clears it. The state is set before EvCommand, so that the dialog's handler sees the new
// one.
ScriptedDialog& ScriptedDialog::Check(int buttonId)
{
    TControl& control = Control(buttonId);
    EXPECT_TRUE(control.IsEnabled()) << "button " << buttonId << " is disabled";
    if (control.Kind() == TControlKind::RadioButton)
        control.SetCheckFromPlatform(true);
    else
        control.SetCheckFromPlatform(!control.IsChecked());
    dialog_.EvCommand(buttonId);
    return *this;
}

ScriptedDialog& ScriptedDialog::Select(int listId, int row)
{
    TControl& control = Control(listId);
    EXPECT_TRUE(row >= 0 && row < control.Count()) << "list " << listId << " has no row " << row;
    // The row is made current before the notification, because a handler that asks the list for
    // its selection must find the new row.
    control.SetSelectionFromPlatform(row);
    dialog_.EvNotify(listId, TNotification::SelectionChange);
    return *this;
}

// Finds the first row whose text is exactly equal. A missing text is reported here and gives -1,
// on which SelectText and ClickText do nothing more.
int ScriptedDialog::RowOf(int listId, const std::string& text)
{
    const auto rows = Control(listId).Rows();
    auto found = std::find(rows.begin(), rows.end(), text);
    if (found == rows.end()) {
        ADD_FAILURE() << "list " << listId << " has no row " << Quote(text);
        return -1;
    }
    return static_cast<int>(found - rows.begin());
}

ScriptedDialog& ScriptedDialog::SelectText(int listId, const std::string& text)
{
    const int row = RowOf(listId, text);
    return row < 0 ? *this : Select(listId, row);
}

ScriptedDialog& ScriptedDialog::Click(int listId, int row)
{
    Select(listId, row);
    // The selection change sent by Select may have ended the dialog, so it is checked again before
    // the second notification.
    if (IsOpen())
        dialog_.EvNotify(listId, TNotification::Press);
    return *this;
}

ScriptedDialog& ScriptedDialog::ClickText(int listId, const std::string& text)
{
    const int row = RowOf(listId, text);
    return row < 0 ? *this : Click(listId, row);
}

// Sends a selection change and then DoubleClick, with no Press notification between them.
ScriptedDialog& ScriptedDialog::DoubleClick(int listId, int row)
{
    Select(listId, row);
    if (IsOpen())
        dialog_.EvNotify(listId, TNotification::DoubleClick);
    return *this;
}

// Acts on the row that is current already, so a Select or Click has to come first.
ScriptedDialog& ScriptedDialog::PressSpace(int listId)
{
    TControl& control = Control(listId);
    EXPECT_GE(control.Selection(), 0) << "list " << listId << " has no current row";
    dialog_.EvNotify(listId, TNotification::Space);
    return *this;
}

ScriptedDialog& ScriptedDialog::LoseFocus(int controlId)
{
    // Called for its check alone: an id the dialog lacks is reported and throws before a
    // notification goes out for it.
    Control(controlId);
    dialog_.EvNotify(controlId, TNotification::FocusLost);
    return *this;
}

// Moves the platform's own clock, not real time. Timers that fall due run inside this call and may
// end the dialog.
ScriptedDialog& ScriptedDialog::Wait(int milliseconds)
{
    platform_.Advance(milliseconds);
    return *this;
}

// --- ScriptedPlatform ---

ScriptedPlatform::ScriptedPlatform()
{
    SetPlatform(this);
}

ScriptedPlatform::~ScriptedPlatform()
{
    // Must come before SetPlatform(nullptr): windows destroyed here still find a current platform,
    // and their peers call ForgetWindow on this object while its lists exist.
    FlushDeletedWindows();
    SetPlatform(nullptr);
}

// Adds a step at the end of the script; steps are used up in the order they were added. Without a
// caption any caption will do. The actions run while the dialog is open and have to end it, or
// ExecuteDialog reports it as still open.
ScriptedPlatform& ScriptedPlatform::ExpectDialog(int dialogId, std::optional<std::string> caption,
                                                 DialogActions actions)
{
    ScriptStep step;
    step.kind = ScriptStep::Kind::Dialog;
    step.dialogId = dialogId;
    step.caption = std::move(caption);
    step.actions = std::move(actions);
    script_.push_back(std::move(step));
    return *this;
}

ScriptedPlatform& ScriptedPlatform::ExpectMessage(std::string text, std::optional<std::string> caption,
                                                  int answer)
{
    ScriptStep step;
    step.kind = ScriptStep::Kind::Message;
    step.text = std::move(text);
    step.caption = std::move(caption);
    step.answer = answer;
    script_.push_back(std::move(step));
    return *this;
}

// Changes the step added last, so it belongs directly after the ExpectMessage it refines. With an
// empty script it does nothing.
ScriptedPlatform& ScriptedPlatform::WithIcon(TIcon icon)
{
    if (!script_.empty())
        script_.back().icon = icon;
    return *this;
}

ScriptedPlatform& ScriptedPlatform::WithButtons(TButtons buttons)
{
    if (!script_.empty())
        script_.back().buttons = buttons;
    return *this;
}

ScriptedPlatform& ScriptedPlatform::ExpectHelp(std::string keyword)
{
    ScriptStep step;
    step.kind = ScriptStep::Kind::Help;
    step.text = std::move(keyword);
    script_.push_back(std::move(step));
    return *this;
}

ScriptedPlatform& ScriptedPlatform::ExpectHelpQuit()
{
    ScriptStep step;
    step.kind = ScriptStep::Kind::HelpQuit;
    script_.push_back(std::move(step));
    return *this;
}

ScriptedPlatform& ScriptedPlatform::ExpectProgram(std::vector<std::string> arguments, bool starts)
{
    ScriptStep step;
    step.kind = ScriptStep::Kind::Program;
    step.arguments = std::move(arguments);
    // Kept as a number because steps of all kinds share the answer member; StartProgram turns it
    // back into a bool.
    step.answer = starts ? 1 : 0;
    script_.push_back(std::move(step));
    return *this;
}

ScriptedPlatform& ScriptedPlatform::ExpectMedia(std::string command, int result)
{
    ScriptStep step;
    step.kind = ScriptStep::Kind::Media;
    step.text = std::move(command);
    step.answer = result;
    script_.push_back(std::move(step));
    return *this;
}

// Reports each step left over and then empties the script, so a second call does not report them
// again. The destructor does not look at the script, so leftover steps show up only when this is
// called.
void ScriptedPlatform::ExpectScriptDone()
{
    for (const auto& step : script_)
        ADD_FAILURE() << "expected " << step.Describe() << ", but the program never came to it";
    script_.clear();
}

// The one place where events meet the script. A step of another kind is reported but stays in
// front: if a message box comes while a dialog is expected, the dialog can still come next. A step
// of the right kind is taken out, and the caller compares the details. On nullopt the failure is
// already reported and the caller falls back to a harmless answer.
std::optional<ScriptStep> ScriptedPlatform::NextStep(ScriptStep::Kind kind, const std::string& came)
{
    // Logged before any check, so the log also holds the events the script did not expect.
    log.push_back(came);
    if (script_.empty()) {
        ADD_FAILURE() << "unexpected " << came << " (the script has no more steps)";
        return std::nullopt;
    }
    if (script_.front().kind != kind) {
        ADD_FAILURE() << "expected " << script_.front().Describe() << ", but came " << came;
        return std::nullopt;
    }
    ScriptStep step = std::move(script_.front());
    script_.pop_front();
    return step;
}

std::unique_ptr<TWindowPeer> ScriptedPlatform::CreatePeer(TWindow& window)
{
    // A test can set refuseWindow to make the creation of chosen windows fail. A refused window
    // never enters the list.
    if (refuseWindow && refuseWindow(window))
        return nullptr;
    windows_.push_back(&window);
    return std::make_unique<ScriptedPeer>(*this, window);
}

// Called by the peer's destructor. The list, the timers and the focus all hold plain pointers to
// the window, so all three are cleared together.
void ScriptedPlatform::ForgetWindow(TWindow* window)
{
    std::erase(windows_, window);
    KillTimersOf(window);
    if (focus == window)
        focus = nullptr;
}

// Null both for a window without a scripted peer and for one drawn without a menu. The menu
// belongs to the peer and is replaced at its next MenuChanged, so the pointer must not be kept
// past that.
const TMenu* ScriptedPlatform::DrawnMenu(const TWindow& window) const
{
    auto* peer = dynamic_cast<ScriptedPeer*>(window.Peer());
    return peer ? peer->drawnMenu.get() : nullptr;
}

std::vector<TWindow*> ScriptedPlatform::Windows() const
{
    return windows_;
}

// Runs a modal dialog from start to end within this call: create it, take the next step, let its
// actions drive the dialog, read the result, destroy it. If Create fails, -1 is returned and no
// step is used up.
int ScriptedPlatform::ExecuteDialog(TDialog& dialog)
{
    if (!dialog.Create())
        return -1;
    const std::string came = "dialog " + std::to_string(dialog.Template().id) + " with caption " +
                             Quote(dialog.Caption());
    std::optional<ScriptStep> step = NextStep(ScriptStep::Kind::Dialog, came);
    if (step && step->dialogId != dialog.Template().id) {
        ADD_FAILURE() << "expected " << step->Describe() << ", but came " << came;
        // Actions written for another dialog would look for controls this one lacks, so they are
        // dropped. A wrong caption alone is only reported, and the actions still run.
        step.reset();
    }
    if (step && step->caption && *step->caption != dialog.Caption()) {
        ADD_FAILURE() << "expected " << step->Describe() << ", but came " << came;
    }
    // While this is above 0, Advance does not flush deleted windows, so a timer fired by Wait
    // cannot free a window still in use further up the call stack. It is a count because dialogs
    // can open further dialogs.
    ++modalDepth_;
    if (step && step->actions) {
        ScriptedDialog driver(*this, dialog);
        try {
            step->actions(driver);
        } catch (const std::runtime_error&) {
            // The failure was reported where it happened.
        }
    }
    --modalDepth_;
    int result = IDCANCEL;
    if (EndedModal(dialog)) {
        // The result lives in the peer, so it is read before Destroy. A dialog left open gives
        // IDCANCEL.
        result = dynamic_cast<ScriptedPeer*>(dialog.Peer())->result;
    } else {
        ADD_FAILURE() << "dialog " << dialog.Template().id << " was still open when its script step ended";
    }
    dialog.Destroy();
    return result;
}

int ScriptedPlatform::MessageBox(TWindow*, const std::string& text, const std::string& caption, TIcon icon,
                                 TButtons buttons)
{
    const std::string came = std::string("message box ") + Quote(text) + " with caption " + Quote(caption) +
                             ", " + IconName(icon) + ", " + ButtonsName(buttons);
    std::optional<ScriptStep> step = NextStep(ScriptStep::Kind::Message, came);
    // The answer when the script has none to give, picked to refuse: Cancel where there is one,
    // otherwise No, and OK only where it is the sole button.
    const int fallback = buttons == TButtons::Ok ? IDOK : buttons == TButtons::YesNoCancel ? IDCANCEL : IDNO;
    if (!step)
        return fallback;
    // The text must always match. Caption, icon and buttons count only if the step names them.
    const bool same = step->text == text && (!step->caption || *step->caption == caption) &&
                      (!step->icon || *step->icon == icon) && (!step->buttons || *step->buttons == buttons);
    if (!same) {
        ADD_FAILURE() << "expected " << step->Describe() << ", but came " << came;
        return fallback;
    }
    return step->answer;
}

void ScriptedPlatform::Beep()
{
    ++beeps;
}

bool ScriptedPlatform::SetTimer(TWindow& window, int timerId, int milliseconds)
{
    // Setting a timer again replaces it and starts its time anew. Removing the old one first also
    // keeps it from counting against timersAvailable: with a limit of 1, the single timer can be
    // set again.
    KillTimer(window, timerId);
    if (static_cast<int>(timers_.size()) >= timersAvailable)
        return false;
    timers_.push_back(Timer{&window, timerId, milliseconds, now_ + milliseconds});
    return true;
}

void ScriptedPlatform::KillTimer(TWindow& window, int timerId)
{
    std::erase_if(timers_, [&](const Timer& t) { return t.window == &window && t.id == timerId; });
}

void ScriptedPlatform::KillTimersOf(TWindow* window)
{
    std::erase_if(timers_, [&](const Timer& t) { return t.window == window; });
}

// Fires due timers in order of time, with the clock standing at each one's due time. A 50 ms timer
// set at 0 fires at 50 and 100 during Advance(120); the clock then ends at 120 and the timer is
// next due at 150. A timer due exactly at the target still fires.
void ScriptedPlatform::Advance(int milliseconds)
{
    const long long target = now_ + milliseconds;
    for (;;) {
        auto next = std::min_element(timers_.begin(), timers_.end(),
                                     [](const Timer& a, const Timer& b) { return a.due < b.due; });
        if (next == timers_.end() || next->due > target)
            break;
        now_ = next->due;
        // The timer is moved on, and its window and id copied, before EvTimer runs, because the
        // handler may set or kill timers and so make next invalid. The minimum step of 1 keeps a
        // timer with interval 0 from staying due at the same time and looping forever.
        next->due += std::max(1, next->interval);
        TWindow* window = next->window;
        const int id = next->id;
        window->EvTimer(id);
        if (modalDepth_ == 0)
            FlushDeletedWindows();
    }
    now_ = target;
}

void ScriptedPlatform::SetWaitCursor(bool on)
{
    waitCursor = on;
    ++waitCursorCalls;
    // Goes into the log only. The wait cursor uses up no script step, so it may change at any
    // point between the expected events.
    log.push_back(on ? "wait cursor on" : "wait cursor off");
}

void ScriptedPlatform::ShowHelp(const std::string& helpFile, const std::string& keyword)
{
    const std::string came = "help " + Quote(helpFile) + " at keyword " + Quote(keyword);
    std::optional<ScriptStep> step = NextStep(ScriptStep::Kind::Help, came);
    if (step && (step->text != keyword || helpFile != "quil.hlp"))
        ADD_FAILURE() << "expected " << step->Describe() << " in \"quil.hlp\", but came " << came;
    // Recorded even when the call was unexpected or did not match.
    helpFileOpened = helpFile;
}

void ScriptedPlatform::QuitHelp(const std::string& helpFile)
{
    std::optional<ScriptStep> step = NextStep(ScriptStep::Kind::HelpQuit, "help quit " + Quote(helpFile));
    if (step && helpFile != "quil.hlp")
        ADD_FAILURE() << "help quit for " << Quote(helpFile) << " instead of \"quil.hlp\"";
}

bool ScriptedPlatform::StartProgram(const std::vector<std::string>& arguments)
{
    const std::string came = "program start " + JoinArguments(arguments);
    std::optional<ScriptStep> step = NextStep(ScriptStep::Kind::Program, came);
    if (!step)
        return false;
    // The whole list must match, order included. A program start that differs is reported and
    // counts as not started.
    if (step->arguments != arguments) {
        ADD_FAILURE() << "expected " << step->Describe() << ", but came " << came;
        return false;
    }
    return step->answer != 0;
}

std::optional<TBitmap> ScriptedPlatform::LoadBitmap(const std::string& path)
{
    bitmapsLoaded.push_back(path);
    auto known = bitmaps.find(path);
    // An entry in bitmaps comes before the disk, so a test can give a size for a path without a
    // file behind it. The path is recorded in either case, even if loading then fails.
    if (known != bitmaps.end())
        return known->second;
    return ReadBitmapHeader(path);
}

int ScriptedPlatform::SendMediaCommand(const std::string& command, TWindow* notify)
{
    // Set before the script is asked, so it holds the window of the latest command even if that
    // command was unexpected.
    mediaNotify = notify;
    const std::string came = "media command " + Quote(command);
    std::optional<ScriptStep> step = NextStep(ScriptStep::Kind::Media, came);
    if (!step)
        return 1;
    if (step->text != command) {
        ADD_FAILURE() << "expected " << step->Describe() << ", but came " << came;
        return 1;
    }
    return step->answer;
}

// --- Text windows ---

ScriptedTextEditor::ScriptedTextEditor(ScriptedPlatform& platform, TWindow& window)
    : platform_(platform), window_(window)
{
}

ScriptedTextEditor::~ScriptedTextEditor()
{
    platform_.ForgetEditor(window_);
}

// Replaces the selection, or inserts at the caret when nothing is selected. The whole text is one
// edit, so a single Undo takes all of it back.
ScriptedTextEditor& ScriptedTextEditor::Type(const std::string& text)
{
    Replace(from_, to_, text);
    return *this;
}

ScriptedTextEditor& ScriptedTextEditor::Select(std::size_t from, std::size_t to)
{
    EXPECT_TRUE(from <= to && to <= text_.size()) << "no selection " << from << "-" << to << " in " << Quote(text_);
    // A bad range is reported and then cut to fit: Select(7, 9) in a text of 5 gives 5 to 5. This
    // keeps from_ <= to_ <= size, which Replace needs, since to - from is unsigned.
    to_ = std::min(to, text_.size());
    from_ = std::min(from, to_);
    return *this;
}

// Loads a text afresh: caret at the start, unmodified, and nothing to undo. Edits go through
// Replace, which does the opposite on the last two points.
void ScriptedTextEditor::SetText(const std::string& text)
{
    text_ = text;
    from_ = to_ = 0;
    modified_ = false;
    undo_.reset();
}

void ScriptedTextEditor::Replace(std::size_t from, std::size_t to, const std::string& with)
{
    // Saved before the text changes, and only one state deep. Replacing 1 to 3 of "abcd" with "X"
    // gives "aXd" with the caret at 2, and Undo brings back "abcd" with the old selection.
    undo_ = State{text_, from_, to_};
    text_.replace(from, to - from, with);
    from_ = to_ = from + with.size();
    modified_ = true;
}

void ScriptedTextEditor::Undo()
{
    if (!undo_)
        return;
    State before{text_, from_, to_};
    text_ = undo_->text;
    from_ = undo_->from;
    to_ = undo_->to;
    undo_ = std::move(before);  // a second undo redoes, as in a single-level edit control
    modified_ = true;
}

void ScriptedTextEditor::Cut()
{
    // Without a selection the clipboard keeps what it had, and the undo state is not touched.
    if (from_ == to_)
        return;
    Copy();
    DeleteSelection();
}

void ScriptedTextEditor::Copy()
{
    if (from_ != to_)
        platform_.clipboard = Selected();
}

void ScriptedTextEditor::Paste()
{
    if (!platform_.clipboard.empty())
        Replace(from_, to_, platform_.clipboard);
}

void ScriptedTextEditor::DeleteSelection()
{
    // An empty Replace would still overwrite the undo state and mark the text modified, so it is
    // skipped. ClearAll guards an empty text for the same reason.
    if (from_ != to_)
        Replace(from_, to_, "");
}

void ScriptedTextEditor::ClearAll()
{
    if (!text_.empty())
        Replace(0, text_.size(), "");
}

// A path means the user chose that file; without one the dialog is cancelled. The caption is
// always stored, so AskSaveFileName always compares it.
ScriptedPlatform& ScriptedPlatform::ExpectFileDialog(std::string caption, std::optional<std::string> answerPath)
{
    ScriptStep step;
    step.kind = ScriptStep::Kind::FileDialog;
    step.caption = std::move(caption);
    step.answer = answerPath ? IDOK : IDCANCEL;
    step.text = answerPath.value_or("");
    script_.push_back(std::move(step));
    return *this;
}

std::unique_ptr<TTextEditor> ScriptedPlatform::CreateTextEditor(TWindow& window)
{
    EXPECT_TRUE(window.IsCreated()) << "a text editor for a window not yet made";
    auto editor = std::make_unique<ScriptedTextEditor>(*this, window);
    // A plain pointer for EditorOf; the caller owns the editor. The editor's destructor removes
    // the entry through ForgetEditor, so the platform has to outlive its editors.
    editors_[&window] = editor.get();
    return editor;
}

ScriptedTextEditor* ScriptedPlatform::EditorOf(const TWindow& window) const
{
    auto found = editors_.find(&window);
    return found == editors_.end() ? nullptr : found->second;
}

void ScriptedPlatform::ForgetEditor(const TWindow& window)
{
    editors_.erase(&window);
}

std::optional<std::string> ScriptedPlatform::AskSaveFileName(TWindow*, const std::string& caption,
                                                             const std::string& fileName, const TFileType& type)
{
    // The suggested name and the file type are not part of the script. They are kept here, even
    // for an unexpected call, and can be read after it.
    fileDialogStart = fileName;
    fileDialogType = type;
    const std::string came = "file dialog with caption " + Quote(caption);
    std::optional<ScriptStep> step = NextStep(ScriptStep::Kind::FileDialog, came);
    if (!step)
        return std::nullopt;
    if (step->caption != caption) {
        ADD_FAILURE() << "expected " << step->Describe() << ", but came " << came;
        return std::nullopt;
    }
    if (step->answer != IDOK)
        return std::nullopt;
    return step->text;
}

// --- end of text windows ---

void ScriptedPlatform::Quit(int code)
{
    quitRequested = true;
    exitCode = code;
}

// --- Printing ---

namespace {

// Writes what is printed into the platform's printJobs, where it remains after the context is
// gone. The calls must nest as document, page, text; a breach is reported as a test failure.
class ScriptedPrintContext : public TPrintContext {
public:
    ScriptedPrintContext(ScriptedPlatform& platform, TPrinterName printer, std::string outputFile, int driverSetups)
        : platform_(platform),
          printer_(std::move(printer)),
          outputFile_(std::move(outputFile)),
          driverSetups_(driverSetups)
    {
    }

    int HorizontalResolution() const override { return platform_.printHorizontalResolution; }
    int VerticalResolution() const override { return platform_.printVerticalResolution; }
    int VerticalDotsPerInch() const override { return platform_.printDotsPerInch; }

    TFontMetrics SelectFont(const TPrintFont& font) override
    {
        // A font chosen before the document starts, as for measuring, gets its metrics but is not
        // recorded, as there is no job to hold it.
        if (job_)
            Job().fonts.push_back(font);
        return platform_.printFontMetrics;
    }

    void TextOut(int x, int y, const std::string& text) override
    {
        if (!job_ || Job().pages.empty() || !inPage_) {
            ADD_FAILURE() << "text " << Quote(text) << " printed outside a page";
            return;
        }
        Job().pages.back().push_back({x, y, text});
    }

    int StartDocument(const std::string& title) override
    {
        platform_.log.push_back("print document " + Quote(title) + " on " + Quote(printer_.device));
        platform_.printJobs.push_back({printer_, title, {}, {}, false, false, outputFile_, driverSetups_});
        // The size after the push is the 1-based number of the new job. An index stays right when
        // further jobs are added, where a reference into the list might not.
        job_ = platform_.printJobs.size();
        return Status("StartDocument");
    }

    int StartPage() override
    {
        EXPECT_TRUE(job_ && !inPage_) << "page started outside a document or inside a page";
        if (!job_)
            return kPrintGeneralError;
        // The page is added before Status is called, so the first StartPage reports page 1, while
        // StartDocument reports page 0.
        Job().pages.emplace_back();
        inPage_ = true;
        return Status("StartPage");
    }

    int EndPage() override
    {
        EXPECT_TRUE(inPage_) << "page ended that was not started";
        inPage_ = false;
        return Status("EndPage");
    }

    int EndDocument() override
    {
        EXPECT_TRUE(job_ && !inPage_) << "document ended inside a page or without a start";
        if (!job_)
            return kPrintGeneralError;
        Job().ended = true;
        return Status("EndDocument");
    }

    // Does not ask printStatus and leaves ended as it was, so an aborted job can be told from a
    // finished one.
    void AbortDocument() override
    {
        if (job_)
            Job().aborted = true;
        inPage_ = false;
    }

private:
    ScriptedPlatform::PrintJob& Job() { return platform_.printJobs[job_ - 1]; }
    // Lets a test make a chosen call fail on a chosen page through printStatus; without that hook
    // each call returns 1. What the call recorded stays in the job even if it then reports
    // failure.
    int Status(const std::string& call)
    {
        const int page = job_ ? static_cast<int>(Job().pages.size()) : 0;
        return platform_.printStatus ? platform_.printStatus(call, page) : 1;
    }

    ScriptedPlatform& platform_;
    TPrinterName printer_;
    std::string outputFile_;
    int driverSetups_;
    std::size_t job_ = 0;  // 1-based index into the platform's jobs; 0 before the document
    bool inPage_ = false;
};

class ScriptedPrintDriver : public TPrintDriver {
public:
    ScriptedPrintDriver(ScriptedPlatform& platform, TPrinterName printer)
        : platform_(platform), printer_(std::move(printer))
    {
    }

    void RunSetup(TWindow*) override
    {
        platform_.log.push_back("printer setup " + Quote(printer_.device));
        platform_.printerSetups.push_back(printer_);
        ++setups_;  // the settings changed in the dialog stay with this driver
    }

    // The context gets copies of the output file and the setup count, so SetOutputFile and
    // RunSetup affect only contexts created after them.
    std::unique_ptr<TPrintContext> CreateContext() override
    {
        if (platform_.refuseContext)
            return nullptr;
        return std::make_unique<ScriptedPrintContext>(platform_, printer_, outputFile_, setups_);
    }

    bool PrintsToFile() const override { return printer_ == PdfFilePrinter(); }
    void SetOutputFile(const std::string& path) override { outputFile_ = path; }

private:
    ScriptedPlatform& platform_;
    TPrinterName printer_;
    std::string outputFile_;
    int setups_ = 0;
};

}  // namespace

std::unique_ptr<TPrintDriver> ScriptedPlatform::LoadPrintDriver(const TPrinterName& printer)
{
    // A printer without a device name has no driver, whatever refuseDriver says. The load is
    // counted only once it is certain to succeed.
    if (printer.device.empty() || (refuseDriver && refuseDriver(printer)))
        return nullptr;
    ++driverLoads;
    return std::make_unique<ScriptedPrintDriver>(*this, printer);
}

// Asks the same refuseDriver hook, with the PDF printer as its argument, but does not add to
// driverLoads.
std::unique_ptr<TPrintDriver> ScriptedPlatform::LoadPdfPrintDriver()
{
    if (refuseDriver && refuseDriver(PdfFilePrinter()))
        return nullptr;
    return std::make_unique<ScriptedPrintDriver>(*this, PdfFilePrinter());
}

void ScriptedPlatform::DispatchPendingMessages()
{
    // Runs the test's hook on each call, so events such as a cancel can arrive in the middle of a
    // long operation. Without a hook nothing is pending.
    if (pendingMessages)
        pendingMessages();
}

}  // namespace quil
