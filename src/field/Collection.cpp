#include "field/Collection.h"

#include "app/QuilWindow.h"
#include "field/CollectedItemsWindow.h"
#include "field/CollectedLists.h"
#include "field/FieldActions.h"
#include "field/InformationDisplay.h"
#include "resources/CommandIds.h"

namespace quil {

namespace {

void OpenCollectedItems(QuilWindow& window)
{
    auto made = std::make_unique<CollectedItemsWindow>(&window, *window.session, [&window] {
        window.collectedWindow = nullptr;
        window.collectedWindowOpen = 0;
    });
    auto* opened = static_cast<CollectedItemsWindow*>(window.AdoptChild(std::move(made)));
    if (!opened->Create()) {
        opened->Destroy();
        ShowMessage(&window, "Could not create window", "Error");
        return;
    }
    window.collectedWindow = opened;
    window.collectedWindowOpen = 1;
}

// A new object row: added to the open window, else the window opens with it.
void ListObject(QuilWindow& window, const std::string& row)
{
    if (window.collectedWindowOpen && window.collectedWindow)
        window.collectedWindow->AddObjectRow(row);
    else
        OpenCollectedItems(window);
}

}  // namespace

void CollectPlantPart(QuilWindow& window, int command)
{
    TraineeSession& session = *window.session;
    const std::string name = ActionPartName(window, command);
    auto& objects = session.collectedObjects;
    if (objects) {
        for (const CollectedObject& held : *objects) {
            if (held.name == name) {
                ShowMessage(&window, "You have already collected this item.", name);
                return;
            }
        }
    } else {
        objects = std::make_unique<BoundedList<CollectedObject>>(kCollectedObjectsCapacity);
    }
    if (!objects->Add(CollectedObject{name, FindPart(*window.scenario, command - cmd::FirstCollect)}))
        return;  // thirteen commands give at most thirteen names: never full
    CountAction(session, false);
    ListObject(window, name);
}

void CollectSoil(QuilWindow& window)
{
    if (!window.scenario || !window.session)
        return;
    if (!window.scenario->soil) {
        ShowMessage(&window, "Soil cannot be collected.", "Error");
        return;
    }
    if (window.session->soilCollected) {
        ShowMessage(&window, "You have already collected the soil.", "Soil");
        return;
    }
    window.session->soilCollected = 1;
    ListObject(window, kSoilRow);
}

void ShowCollectedItems(QuilWindow& window)
{
    if (!window.session)
        return;
    if (!AnythingCollected(*window.session)) {
        ShowMessage(&window, "No items have been collected.", "Collection");
        return;
    }
    if (!window.collectedWindowOpen)
        OpenCollectedItems(window);
}

void CloseCollectedItems(QuilWindow& window)
{
    if (window.collectedWindowOpen && window.collectedWindow)
        window.collectedWindow->Destroy();
    window.collectedWindow = nullptr;
    window.collectedWindowOpen = 0;
}

}  // namespace quil
