/*
 * Builds the templates of the sign-in dialog, the about box and the running total, and appends
 * them to the list the caller hands in. Each is filled in a block of its own and then copied to
 * the end of the list, so no field set for one carries over to the next. The templates hold layout
 * and first texts; the edits and the two figures have ids by which they can be reached once the
 * dialog is open.
 */
#include "base/Version.h"
#include "resources/ControlBuilders.h"

#include <string>
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"

namespace quil {

using namespace build;

// The running total is the one template here with a name besides its number.
void AddStartupDialogs(std::vector<TDialogTemplate>& dialogs)
{
    {
        TDialogTemplate d;
        d.id = kSignInDialog;
        d.caption = "Quillomar for Windows";
        d.width = 190;
        d.height = 118;
        d.centredOnScreen = true;
        d.controls = {
            Icon("QUILICON", 10, 12),
            Label("Please enter your name", 42, 10, 138),
            Edit(kTraineeNameEdit, 42, 20, 138, 24, 50, true),
            Label("Please enter your student number", 42, 52, 138),
            Edit(kStudentNumberEdit, 42, 62, 138, 24, 50, true),
            Button(IDOK_CONTROL, "OK", 75, 96, 40, 14, true),
        };
        dialogs.push_back(d);
    }
    {
        TDialogTemplate d;
        d.id = kAboutDialog;
        d.caption = "About Quillomar";
        d.width = 200;
        d.height = 150;
        d.centredOnScreen = true;
        // The version line is put together from kVersion when the template is built, so it needs
        // no change here for a new version.
        d.controls = {
            Icon("QUILICON", 10, 10),
            Label("Quillomar for Crop Protection", 40, 10, 150),
            Label(std::string("Version ") + kVersion, 40, 22, 150),
            Label("A training simulator for the diagnosis of pest and disease problems in crops.", 40,
                  34, 150, 18),
            Label("Made by the Quillomar project team.", 40, 58, 150),
            Label("Designed with crop protection tutors and their trainees.", 40, 70, 150, 16),
            // No-break spaces keep each licence's name on one line.
            Label("Free software: the programs under the GNU\u00a0GPL, version\u00a03 or later; the "
                  "sample cases, their pictures and the help under CC\u00a0BY-SA\u00a04.0.",
                  40, 92, 150, 32),
            Button(IDOK_CONTROL, "OK", 80, 128, 40, 14, true),
        };
        dialogs.push_back(d);
    }
    {
        TDialogTemplate d;
        d.id = kRunningTotalDialog;
        d.name = "RunningTotal";
        d.caption = "Current Status";
        d.width = 140;
        d.height = 62;
        d.centredOnScreen = true;
        // Each figure is a label apart from its words, so it can be replaced alone; both start at
        // "0".
        d.controls = {
            Label("Costs so far:  $", 10, 10, 70),
            Label("0", 84, 10, 46, 8, kCostStatic),
            Label("Actions Performed:", 10, 24, 70),
            Label("0", 84, 24, 46, 8, kActionsStatic),
            Button(IDOK_CONTROL, "OK", 50, 40, 40, 14, true),
        };
        dialogs.push_back(d);
    }
}

}  // namespace quil
