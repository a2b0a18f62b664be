// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <filesystem>
#include <functional>

#include "scenario/CropTypes.h"
#include "app/ScenarioListDialog.h"
#include "app/ScenarioPictureWindow.h"
#include "resources/CommandIds.h"
#include "resources/Menus.h"
#include "scenario/ScenarioFile.h"
#include "support/Fifo.h"
#include "support/MenuDescription.h"
#include "support/QuilSession.h"
#include "support/TempFolder.h"

namespace quil {
namespace {

namespace fs = std::filesystem;
using test::DescribeMenu;
using test::QuilSession;
using test::TempFolder;

// Plays the menu command that loads a scenario from end to end: scenario files are written into a
// temporary folder, the expected dialogs and messages are queued, and the command is sent. The
// callbacks queued with the dialogs run while those dialogs are open, so they can check controls,
// change files on disk and press buttons at exact moments. Afterwards the tests read the window,
// its session and the pruned menu bar. Expectations have to be queued before the command that
// opens them, in the order they appear, and ExpectScriptDone confirms that the script was used up.
// The sponsor tests build on the same fixture with bitmaps and a fixed screen size.
constexpr int kApples = 170;
constexpr int kPotatoes = 175;
constexpr int kBananas = 188;

// The command stays 0 for records that hang on a part or on the soil. Entries of commandItems need
// one, because loading matches them to menu items by it: 532 keeps "Past Weather" in the Ask menu.
// The cast narrows to 16 bits, which ids such as 628 fit.
InfoItem Item(const std::string& text, int commandId = 0)
{
    InfoItem item;
    item.text = text;
    item.commandId = static_cast<std::int16_t>(commandId);
    return item;
}

// A small apple scenario: leaves with a look, the initial information and
// one question for the grower.
std::unique_ptr<Scenario> AppleScenario(const std::string& phrase)
{
    auto s = CreateScenario();
    s->phrase = phrase;
    FindPart(*s, 0)->look = Item("Olive-green spots on the leaves.");
    // This item decides what follows the list dialog. With it the information dialog opens, so the
    // test has to queue ExpectInitialInformation; without it the message "No information entered."
    // comes instead.
    s->commandItems.Add(Item("The grower calls you to an orchard.", cmd::InitialScenarioInformation));
    s->commandItems.Add(Item("A wet spring.", 532));
    return s;
}

// The session signs a trainee in before each test body runs. The folder is a member of this class,
// so it exists before SetUp and is destroyed ahead of the session base.
class Loading : public QuilSession {
protected:
    void SetUp() override { StartSignedIn(); }

    // The name's extension puts a file in a crop's list: .app for Apples, .pot for Potatoes, .bna
    // for Bananas. A failed ASSERT leaves only this helper; the calling test goes on and will
    // probably fail again at the list.
    void Write(const Scenario& scenario, const std::string& name)
    {
        ASSERT_TRUE(WriteScenario(scenario, (folder.Folder() / name).string()));
    }

    // The type ids serve as control ids in the dialog, so the crop is checked by its id. The
    // lambda copies typeId because it runs later, when the dialog opens and this call has
    // returned. The Apples check also makes every use a test that the dialog's selection was
    // reset.
    void ExpectType(int typeId)
    {
        platform.ExpectDialog(kScenarioTypeDialog, "Select Scenario Type", [=](ScriptedDialog& d) {
            EXPECT_TRUE(d.Checked(kApples)) << "the type dialog opens on Apples";
            d.Check(typeId).Press(IDOK_CONTROL);
        });
    }

    // The row is found by its text, so the phrase must be what the list shows, after decoding and
    // cutting. It must also fit the 24 characters of the chosen field; with a longer one OK leaves
    // the dialog open. The default phrase of LoadApples has 19.
    void ExpectList(const std::string& phrase)
    {
        platform.ExpectDialog(kScenarioListDialog, "Scenario List",
                              [=](ScriptedDialog& d) { d.SelectText(kScenarioList, phrase).Press(IDOK_CONTROL); });
    }

    void ExpectInitialInformation()
    {
        platform.ExpectDialog(kInformationDialog, "Initial Scenario Information",
                              [](ScriptedDialog& d) { d.Press(IDOK_CONTROL); });
    }

    // Leaves a scenario loaded with one action counted. A test that then sends LoadScenario again
    // or chooses Exit must first queue the dialog that offers to save the results.
    void LoadApples(const std::string& phrase = "Scab in the orchard")
    {
        Write(*AppleScenario(phrase), "scab.app");
        ExpectType(kApples);
        ExpectList(phrase);
        ExpectInitialInformation();
        Choose(cmd::LoadScenario);
    }

    // Tests name the same files both relatively, as in "sub", and through Folder(), so this folder
    // has to be the working directory while they run.
    TempFolder folder{true};
};

// The flags are never cleared, so each check shows that the newly set type wins over those set
// before: 188 over 187, then 186 over both, then 175 over all three. Bananas come before 187
// although their id is higher. With no flag set the answer is Apples, which is how the type dialog
// gets its default.
TEST(CropTypeTable, TypeIsReadBackInTypeIdOrderWithBananasBeforeGeneralCrop)
{
    std::array<std::int16_t, kCropTypes> selection{};
    EXPECT_EQ(CropTypeFromSelection(selection).id, kApples);
    selection[FindCropType(187)->order] = 1;
    EXPECT_EQ(CropTypeFromSelection(selection).id, 187);
    selection[FindCropType(kBananas)->order] = 1;
    EXPECT_EQ(CropTypeFromSelection(selection).id, kBananas);
    selection[FindCropType(186)->order] = 1;
    EXPECT_EQ(CropTypeFromSelection(selection).id, 186);
    selection[FindCropType(kPotatoes)->order] = 1;
    EXPECT_EQ(CropTypeFromSelection(selection).id, kPotatoes);
    // Loading a crop takes its menu from this table, so an entry whose menu resource is missing
    // would break that crop alone. The label in the failure says which.
    for (const auto& type : CropTypeTable())
        EXPECT_NE(LoadMenuResource(type.actionMenu), nullptr) << type.label;
}

TEST_F(Loading, LoadsAScenarioWithItsCaptionMenusAndInitialInformation)
{
    LoadApples();
    EXPECT_EQ(window->Caption(), "Apples Scenario");
    EXPECT_EQ(window->scenarioLoaded, 1);
    EXPECT_EQ(window->cropType, kApples);
    EXPECT_EQ(window->session->scenarioFileName, "scab.app");
    // The window owns the scenario and the session only points at it. Both must be cleared
    // together when the scenario is given up, or the session would keep a dangling pointer.
    EXPECT_EQ(window->session->scenario, window->scenario.get());
    // The one action is the initial information shown during loading, which is also marked done
    // below. Without that item the count stays 0.
    EXPECT_EQ(window->session->actionCount, 1);
    EXPECT_EQ(window->session->unsavedChanges, 1);
    EXPECT_EQ(FindCommandItem(*window->scenario, cmd::InitialScenarioInformation)->done, 1);
    // The scenario holds one look and one question, so Action keeps only Leaves with Look and Ask
    // keeps only Past Weather. Load Scenario is greyed while a scenario is loaded, which is why
    // tests that load again use Send or EvCommand, or give the scenario up first.
    EXPECT_EQ(DescribeMenu(MenuBar()),
              "&File\n"
              "  &Load Scenario 102 greyed\n"
              "  -\n"
              "  &Exit 103\n"
              "&Show\n"
              "  &Collected Items 205\n"
              "  &Initial Scenario Information 628\n"
              "  &Running Totals 4487\n"
              "  &Notepad 204\n"
              "&Action\n"
              "  &Examine Leaves...\n"
              "    Look 512\n"
              "&Ask\n"
              "  &Ask Grower about ...\n"
              "    &Past Weather 532\n"
              "&Lab\n"
              "  &Go Lab 201\n"
              "&Diagnosis\n"
              "  &Final Diagnosis 207\n"
              "&Solution\n"
              "  &Show Solution 113\n"
              "&Help\n"
              "  &Help 117\n"
              "  -\n"
              "  &About Quillomar 104\n");
    // Titles are menu texts without the ampersand and the dots. "&Other Observations ..." has a
    // blank before its dots, and the blank stays, so entry 8 ends in one. The popups of parts the
    // scenario lacks are here too, and the entry after the last popup is empty.
    EXPECT_EQ(window->actionMenuTitles[0], "Examine Leaves");
    EXPECT_EQ(window->actionMenuTitles[6], "Examine Weeds");
    EXPECT_EQ(window->actionMenuTitles[7], "Examine Soil");
    EXPECT_EQ(window->actionMenuTitles[8], "Other Observations ");
    EXPECT_EQ(window->actionMenuTitles[9], "Quantitative Assessment");
    EXPECT_EQ(window->actionMenuTitles[10], "");
    platform.ExpectScriptDone();
}

TEST_F(Loading, WithoutInitialInformationNothingIsCounted)
{
    auto s = AppleScenario("No start");
    // Swapping in an empty list removes the grower's question together with the initial
    // information, so this one change causes both the message and the missing Ask menu.
    s->commandItems = BoundedList<InfoItem>(kCommandItemsCapacity);
    Write(*s, "a.app");
    ExpectType(kApples);
    ExpectList("No start");
    platform.ExpectMessage("No information entered.", "Initial Scenario Information")
        .WithIcon(TIcon::Exclamation)
        .WithButtons(TButtons::Ok);
    Choose(cmd::LoadScenario);
    EXPECT_EQ(window->scenarioLoaded, 1);
    EXPECT_EQ(window->session->actionCount, 0);
    // No Ask items: the Ask menu goes and the Lab menu takes its place.
    EXPECT_EQ(MenuBar().ItemAt(3)->text, "&Lab");
    EXPECT_EQ(MenuBar().FindByReducedText("Ask"), -1);
    platform.ExpectScriptDone();
}

TEST_F(Loading, PruningKeepsOnlyWhatTheScenarioHolds)
{
    auto s = CreateScenario();
    s->phrase = "Pruning";
    PlantPart& leaves = *FindPart(*s, 0);
    leaves.cutInto = Item("inside");  // a cut-into without a look stays greyed for good
    leaves.microscope = Item("spores");
    PlantPart& fruit = *FindPart(*s, 3);
    fruit.look = Item("fruit");
    fruit.insects.emplace(kInsectsCapacity);
    // One blank record is enough for the "Insects..." entry to stay, greyed at first.
    fruit.insects->Add(InsectRecord{});
    s->soil.emplace();
    s->soil->examine = Item("soil in the lab");  // the only laboratory entry keeps Collect
    s->commandItems.Add(Item("traps", 528));
    s->commandItems.Add(Item("sprayer", 529));
    s->commandItems.Add(Item("damage", 612));
    s->commandItems.Add(Item("nematodes", 614));
    s->commandItems.Add(Item("neighbour", cmd::AskNeighbour));
    s->commandItems.Add(Item("start", cmd::InitialScenarioInformation));
    Write(*s, "p.app");
    ExpectType(kApples);
    ExpectList("Pruning");
    ExpectInitialInformation();
    Choose(cmd::LoadScenario);
    // Each line goes back to one item set above: 572 to the cut-into, 592 to the leaves'
    // microscope, 515 and 488 to the fruit, 605 to the soil's examination. Entries that depend on
    // an earlier step start greyed; looks, traps, sprayer and damage are open at once.
    EXPECT_EQ(DescribeMenu(ActionMenu()),
              "&Examine Leaves...\n"
              "  Cut Into 572 greyed\n"
              "  Collect... 592 greyed\n"
              "&Examine Fruit...\n"
              "  Look 515\n"
              "  Insects... 488 greyed\n"
              "&Examine Soil...\n"
              "  Collect... 605 greyed\n"
              "&Other Observations ...\n"
              "  &Insect Traps 528\n"
              "  &Sprayer 529\n"
              "&Quantitative Assessment\n"
              "  &Plant Damage 612\n"
              "  &Nematodes 614 greyed\n");
    // Ask is the fourth popup, after File, Show and Action. Only the neighbour has an item, so the
    // popup for the grower goes as a whole and the menu itself stays.
    EXPECT_EQ(DescribeMenu(*MenuBar().PopupAt(3)), "&Ask Neighbour 623\n");
    // The titles were recorded before pruning.
    EXPECT_EQ(window->actionMenuTitles[3], "Examine Fruit");
    platform.ExpectScriptDone();
}

// Each laboratory entry alone keeps the part's or the soil's "Collect...";
// without any it goes.
TEST_F(Loading, AnyOneLabEntryKeepsCollect)
{
    struct Case {
        const char* entry;
        std::function<void(Scenario&)> fill;
        int collect;  // the command that must stay, or the soil's or the leaves' that must go
        bool kept;
    };
    auto leaves = [](Scenario& s) -> PlantPart& { return *FindPart(s, 0); };
    // A list is stored only with a test in it.
    auto OneTest = [] {
        ReferralList list;
        list.entries.Add(ReferralEntry{});
        return list;
    };
    // emplace replaces a soil record that is already there, so this may be called once for a
    // scenario; a second call would drop what the first one filled in. The leaves helper returns
    // an existing part and can be called repeatedly.
    auto soil = [](Scenario& s) -> SoilRecord& { return s.soil.emplace(); };
    const Case cases[] = {
        {"nutrients", [&](Scenario& s) { leaves(s).nutrients = OneTest(); }, cmd::FirstCollect, true},
        {"pesticides", [&](Scenario& s) { leaves(s).pesticides = OneTest(); }, cmd::FirstCollect, true},
        {"microscope", [&](Scenario& s) { leaves(s).microscope = Item("m"); }, cmd::FirstCollect, true},
        {"fungi", [&](Scenario& s) { leaves(s).fungi.emplace(kFungiCapacity).Add(FungusRecord{}); },
         cmd::FirstCollect, true},
        {"humidity chambers", [&](Scenario& s) { leaves(s).humidityChambers = Item("h"); }, cmd::FirstCollect, true},
        {"nematode extraction", [&](Scenario& s) { leaves(s).nematodeExtraction = Item("n"); }, cmd::FirstCollect,
         true},
        {"bacteria", [&](Scenario& s) { leaves(s).bacteria = OneTest(); }, cmd::FirstCollect, true},
        {"viruses", [&](Scenario& s) { leaves(s).viruses = OneTest(); }, cmd::FirstCollect, true},
        {"a look and cut into only",
         [&](Scenario& s) {
             // None of these three is a laboratory entry: looking, cutting and insects belong to
             // the field. The part keeps its popup, but there is nothing to take to the
             // laboratory, so "Collect..." must go.
             leaves(s).look = Item("l");
             leaves(s).cutInto = Item("c");
             leaves(s).insects.emplace(kInsectsCapacity);
         },
         cmd::FirstCollect, false},
        {"soil examine", [&](Scenario& s) { soil(s).examine = Item("e"); }, cmd::CollectSoil, true},
        {"soil nutrients", [&](Scenario& s) { soil(s).nutrients = OneTest(); }, cmd::CollectSoil, true},
        {"soil pesticides", [&](Scenario& s) { soil(s).pesticides = OneTest(); }, cmd::CollectSoil, true},
        {"soil centrifuge flotation", [&](Scenario& s) { soil(s).centrifugeFlotation = Item("c"); },
         cmd::CollectSoil, true},
        {"soil Baermann funnel", [&](Scenario& s) { soil(s).baermannFunnel = Item("b"); }, cmd::CollectSoil, true},
        {"soil baiting", [&](Scenario& s) { soil(s).baiting = OneTest(); }, cmd::CollectSoil, true},
        {"soil looked at only",
         [&](Scenario& s) {
             // The second field is reached through s.soil rather than soil(s), which would start a
             // new record and lose the look just set.
             soil(s).examineClosely = Item("l");
             s.soil->insects.emplace(kInsectsCapacity);
         },
         cmd::CollectSoil, false},
    };
    // Each pass overwrites c.app, so the list holds one row. These scenarios have no initial
    // information, hence the message instead of the information dialog.
    for (const Case& c : cases) {
        auto s = CreateScenario();
        s->phrase = "Collect";
        c.fill(*s);
        Write(*s, "c.app");
        ExpectType(kApples);
        ExpectList("Collect");
        platform.ExpectMessage("No information entered.", "Initial Scenario Information");
        Choose(cmd::LoadScenario);
        // FindByCommand gives null when pruning removed the item, so comparing the two truth
        // values covers the rows that keep Collect and those that lose it.
        EXPECT_EQ(MenuBar().FindByCommand(c.collect) != nullptr, c.kept) << c.entry;
        // Giving the scenario up makes Load Scenario available again, and no results dialog has to
        // be scripted for it.
        Send(cmd::AnotherScenario);
    }
    platform.ExpectScriptDone();
}

TEST_F(Loading, CancellingTheTypeDialogLeavesNoScenarioAndKeepsTheTrainee)
{
    LoadApples();
    // Any number that cannot come from loading alone will do; it makes the reset to 0 at the end
    // visible.
    window->session->actionCount = 7;
    platform.ExpectDialog(kResultsNameDialog, "Enter User File Name", [](ScriptedDialog& d) {
        d.Type(kResultsNameEdit, "annscab").Press(IDOK_CONTROL);
    });
    // The results are saved and the old scenario is given up before this dialog opens. Cancelling
    // therefore does not return to the old scenario but leaves the window as it is after signing
    // in, with the trainee's name and number kept.
    platform.ExpectDialog(kScenarioTypeDialog, std::nullopt, [](ScriptedDialog& d) {
        EXPECT_TRUE(d.Checked(kApples));
        d.Press(IDCANCEL_CONTROL);
    });
    Send(cmd::LoadScenario);  // greyed while loaded; the solution menu offers another scenario
    EXPECT_TRUE(fs::exists("annscab.qlm"));
    EXPECT_EQ(window->scenario, nullptr);
    EXPECT_EQ(window->scenarioLoaded, 0);
    EXPECT_EQ(window->Caption(), "Quillomar for Crop Protection");
    EXPECT_EQ(MenuBar().ItemCount(), 2);
    EXPECT_FALSE(MenuBar().FindByCommand(cmd::LoadScenario)->greyed);
    EXPECT_EQ(window->session->actionCount, 0);
    EXPECT_EQ(window->session->traineeName, "Ann");
    EXPECT_EQ(window->session->studentNumber, "S123");
    EXPECT_EQ(window->session->scenario, nullptr);
    platform.ExpectScriptDone();
}

TEST_F(Loading, CancellingTheListDialogLeavesNoScenario)
{
    Write(*AppleScenario("Scab"), "scab.app");
    ExpectType(kApples);
    // A row is selected before Cancel, so the test shows that a choice already made is dropped.
    platform.ExpectDialog(kScenarioListDialog, std::nullopt, [](ScriptedDialog& d) {
        d.SelectText(kScenarioList, "Scab").Press(IDCANCEL_CONTROL);
    });
    Choose(cmd::LoadScenario);
    EXPECT_EQ(window->scenarioLoaded, 0);
    EXPECT_EQ(window->scenario, nullptr);
    EXPECT_EQ(MenuBar().ItemCount(), 2);
    platform.ExpectScriptDone();
}

// With one scenario its row is selected from the start without being chosen;
// Space chooses it from the keyboard, and OK then loads it.
TEST_F(Loading, SpaceChoosesTheRowUnderTheCursor)
{
    Write(*AppleScenario("Scab"), "scab.app");
    ExpectType(kApples);
    platform.ExpectDialog(kScenarioListDialog, std::nullopt, [](ScriptedDialog& d) {
        d.Press(IDOK_CONTROL);
        EXPECT_TRUE(d.IsOpen()) << "nothing is chosen yet";
        d.PressSpace(kScenarioList);
        EXPECT_EQ(d.Text(kSelectedScenarioEdit), "Scab");
        d.Press(IDOK_CONTROL);
    });
    ExpectInitialInformation();
    Choose(cmd::LoadScenario);
    EXPECT_EQ(window->session->scenarioFileName, "scab.app");
    platform.ExpectScriptDone();
}

// Enter on the row under the cursor loads it, as a double click does, also
// when that row was never moved to.
TEST_F(Loading, EnterOnTheRowUnderTheCursorLoadsIt)
{
    Write(*AppleScenario("Scab"), "scab.app");
    ExpectType(kApples);
    platform.ExpectDialog(kScenarioListDialog, std::nullopt,
                          [](ScriptedDialog& d) { d.PressEnter(kScenarioList); });
    ExpectInitialInformation();
    Choose(cmd::LoadScenario);
    EXPECT_EQ(window->session->scenarioFileName, "scab.app");
    platform.ExpectScriptDone();
}

TEST_F(Loading, AnOldVersionIsListedAndRefused)
{
    // The older version mark does not keep the file out of the list; its phrase is read as usual.
    // The refusal comes when the file is opened, and it leaves the window without a scenario
    // instead of half loaded.
    TempFolder::WriteFile("old.app", "Quillomar1b Old orchard\nrest");
    ExpectType(kApples);
    ExpectList("Old orchard");
    platform.ExpectMessage("old.app is an old file version of Quillomar.  It must be converted.", "Error")
        .WithIcon(TIcon::Exclamation);
    Choose(cmd::LoadScenario);
    EXPECT_EQ(window->scenario, nullptr);
    EXPECT_EQ(window->scenarioLoaded, 0);
    EXPECT_EQ(window->Caption(), "Quillomar for Crop Protection");
    platform.ExpectScriptDone();
}

TEST_F(Loading, AFileThatCannotBeOpenedIsReported)
{
    Write(*AppleScenario("Gone"), "gone.app");
    ExpectType(kApples);
    // The file has to exist while the list is filled and be gone when it is read, so it is removed
    // inside the callback, between selecting the row and pressing OK.
    platform.ExpectDialog(kScenarioListDialog, std::nullopt, [](ScriptedDialog& d) {
        d.SelectText(kScenarioList, "Gone");
        fs::remove("gone.app");
        d.Press(IDOK_CONTROL);
    });
    platform.ExpectMessage("Could not open file.", "Error").WithIcon(TIcon::Exclamation);
    Choose(cmd::LoadScenario);
    EXPECT_EQ(window->scenario, nullptr);
    platform.ExpectScriptDone();
}

TEST_F(Loading, TheListShowsPhrasesOfTheCropsFilesOnly)
{
    Write(*AppleScenario("Second"), "b.app");
    // The capital extension shows that the crop's mask ignores case. This file is written second
    // but listed first, because rows follow the file names and not the order of writing.
    Write(*AppleScenario("First"), "a.APP");
    Write(*AppleScenario("Potato"), "c.pot");
    TempFolder::WriteFile("d.app", "Not a scenario\n");
    TempFolder::WriteFile("e.app", "Quillomar2a\n");  // no phrase: an empty row
    TempFolder::WriteFile("f.app", "Quillomar2a      Twenty-five characters ok!and more\n");
    fs::create_directory("sub");
    Write(*AppleScenario("Deeper"), "sub/x.app");
    Write(*AppleScenario("Deeper potato"), "sub/y.pot");
    ExpectType(kApples);
    platform.ExpectDialog(kScenarioListDialog, std::nullopt, [&](ScriptedDialog& d) {
        // Rows stand for a.APP, b.app, e.app and f.app. The potato file fails the mask and d.app
        // lacks the version mark. The phrase of f.app is cut to 25 characters, which ends it at
        // "ok".
        EXPECT_EQ(d.Rows(kScenarioList),
                  (std::vector<std::string>{"First", "Second", "", "Twenty-five characters ok"}));
        EXPECT_EQ(d.Control(kScenarioList).Selection(), 0);
        EXPECT_EQ(d.Text(kSelectedScenarioEdit), "") << "the first row is selected without choosing it";
        EXPECT_EQ(d.Text(kCurrentDirectoryStatic), fs::current_path().string());
        EXPECT_EQ(d.Rows(kDirectoryList), (std::vector<std::string>{"[..]", "[sub]"}));
        // A phrase of 25 characters cannot be chosen: the field holds 24.
        d.SelectText(kScenarioList, "Twenty-five characters ok");
        // OK looks for a row equal to the field. The field lost the last letter, so no row matches
        // and the dialog stays open.
        EXPECT_EQ(d.Text(kSelectedScenarioEdit), "Twenty-five characters o");
        d.Press(IDOK_CONTROL);
        EXPECT_TRUE(d.IsOpen());
        // A single click changes directory; the crop's mask still applies.
        d.SelectText(kDirectoryList, "[sub]");
        EXPECT_EQ(d.Rows(kScenarioList), (std::vector<std::string>{"Deeper"}));
        EXPECT_EQ(d.Text(kCurrentDirectoryStatic), (folder.Folder() / "sub").string());
        d.LoseFocus(kDirectoryList);
        EXPECT_EQ(d.Control(kDirectoryList).Selection(), -1);
        d.SelectText(kDirectoryList, "[..]");
        EXPECT_EQ(d.Rows(kScenarioList).size(), 4u);
        // Typed by hand, an empty field chooses the scenario without a phrase.
        d.Control(kSelectedScenarioEdit).SetText("");
        // The empty text equals the empty phrase of e.app, so this row matches. Elsewhere an empty
        // field matches nothing and OK has no effect.
        d.Press(IDOK_CONTROL);
    });
    platform.ExpectMessage("No information entered.", "Initial Scenario Information");
    Choose(cmd::LoadScenario);
    EXPECT_EQ(window->session->scenarioFileName, "e.app");
    EXPECT_EQ(window->scenarioLoaded, 1);
    platform.ExpectScriptDone();
}

// Phrases of files from both eras: the 25 characters of a row and the 24 of
// the chosen field count characters of the decoded text, not bytes.
TEST_F(Loading, PhraseLimitsCountDecodedCharacters)
{
    const std::string euro = "\xE2\x82\xAC";
    struct Case {
        const char* what;
        std::string stored;  // the header line's phrase, as bytes in the file
        std::string row;     // UTF-8
    };
    std::string euros33;
    // 34 signs of three bytes make 102 bytes, so a read of 100 bytes stops inside a character. The
    // row must still show the first 25 signs, untouched by the broken one at the end.
    for (int i = 0; i < 34; ++i)
        euros33 += euro;
    std::string euros25;
    for (int i = 0; i < 25; ++i)
        euros25 += euro;
    // The third row shows the difference between bytes and characters: its 25 letters take 50
    // bytes, and a limit counted in bytes would cut the text in the middle of the thirteenth
    // letter.
    const Case cases[] = {
        {"Windows-1252, 23 characters", "Pommes tach\xE9""es \xE0 No\xEBl \xE7", "Pommes tachées à Noël ç"},
        {"Windows-1252, 30 characters", "\xC4pfel mit Sch\xF6rf und M\xFChltau!", "Äpfel mit Schörf und Mühl"},
        {"UTF-8, 25 two-byte characters", "ÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßÄÖÜä", "ÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßÄÖÜä"},
        // The line is read up to 100 bytes, which here ends inside a character.
        {"UTF-8, 34 three-byte characters", euros33, euros25},
    };
    // ListFolder is called directly, without a dialog, so a failure here points at reading and
    // decoding and not at the controls.
    for (const Case& c : cases) {
        TempFolder::WriteFile("p.app", "Quillomar2a      " + c.stored + "\r\nrest of the file");
        const FolderListing listing = ListFolder("*.app");
        ASSERT_EQ(listing.scenarios.size(), 1u) << c.what;
        EXPECT_EQ(listing.scenarios[0].phrase, c.row) << c.what;
    }
}

TEST_F(Loading, AnAccentedLegacyPhraseOf23CharactersIsChosen)
{
    // The literal is split after \xE9 because the next letter, e, is itself a hex digit and would
    // be taken into the escape. In Windows-1252 each character is one byte, so the size below is
    // also the number of characters.
    const std::string stored = "Pommes tach\xE9""es \xE0 No\xEBl \xE7";  // Windows-1252
    ASSERT_EQ(stored.size(), 23u);
    Write(*AppleScenario(stored), "noel.app");
    // 24 characters of UTF-8 but 27 bytes: the field's limit of 24 is in characters.
    Write(*AppleScenario("Vingt-quatre caractères!"), "vingt.app");
    Write(*AppleScenario("Vingt-cinq caractères ici"), "vingtcinq.app");
    ExpectType(kApples);
    platform.ExpectDialog(kScenarioListDialog, std::nullopt, [](ScriptedDialog& d) {
        // A row of 25 characters cannot be chosen: the field holds 24.
        d.SelectText(kScenarioList, "Vingt-cinq caractères ici");
        EXPECT_EQ(d.Text(kSelectedScenarioEdit), "Vingt-cinq caractères ic");
        d.Press(IDOK_CONTROL);
        EXPECT_TRUE(d.IsOpen());
        d.SelectText(kScenarioList, "Vingt-quatre caractères!");
        EXPECT_EQ(d.Text(kSelectedScenarioEdit), "Vingt-quatre caractères!");
        d.SelectText(kScenarioList, "Pommes tachées à Noël ç");
        EXPECT_EQ(d.Text(kSelectedScenarioEdit), "Pommes tachées à Noël ç");
        d.Press(IDOK_CONTROL);
    });
    ExpectInitialInformation();
    Choose(cmd::LoadScenario);
    EXPECT_EQ(window->session->scenarioFileName, "noel.app");
    // Decoding is for display only. The loaded scenario keeps the bytes of the file, while the row
    // and the field showed the same phrase in UTF-8.
    EXPECT_EQ(window->scenario->phrase, stored);
    platform.ExpectScriptDone();
}

// A folder of many subfolders is listed in one step, not row by row, and
// hidden folders stay out of the list.
TEST_F(Loading, TheFolderListFillsInOneStepWithoutHiddenFolders)
{
    // Starting at 1000 gives all names four digits, so sorting them as text is the same as sorting
    // them by number and row 2 is known in advance.
    for (int i = 0; i < 300; ++i)
        fs::create_directory("folder" + std::to_string(1000 + i));
    fs::create_directory(".hidden");
    fs::create_directory("deeper");
    fs::create_directory("deeper/.git");
    Write(*AppleScenario("Scab"), "scab.app");
    Write(*AppleScenario("Deep"), "deeper/deep.app");
    ExpectType(kApples);
    platform.ExpectDialog(kScenarioListDialog, std::nullopt, [](ScriptedDialog& d) {
        const std::vector<std::string> rows = d.Rows(kDirectoryList);
        // 300 numbered folders, "deeper" and the way up make 302; the hidden folder would make
        // 303.
        ASSERT_EQ(rows.size(), 302u);
        EXPECT_EQ(rows[0], "[..]");
        EXPECT_EQ(rows[1], "[deeper]");
        EXPECT_EQ(rows[2], "[folder1000]");
        EXPECT_EQ(std::count(rows.begin(), rows.end(), "[.hidden]"), 0);
        // Once for the rows; the platform shows each list whole.
        EXPECT_LE(d.Changes(kDirectoryList), 1);
        EXPECT_LE(d.Changes(kScenarioList), 2) << "the rows, then the first row selected";
        d.SelectText(kDirectoryList, "[deeper]");
        EXPECT_EQ(d.Rows(kDirectoryList), (std::vector<std::string>{"[..]"}));
        EXPECT_EQ(d.Rows(kScenarioList), (std::vector<std::string>{"Deep"}));
        // The count runs on from the opening of the dialog: one fill then, the selection made by
        // the click, and one fill for the new folder. Filling row by row would go far past 3.
        EXPECT_LE(d.Changes(kDirectoryList), 3) << "the click's selection and one fill";
        d.Press(IDCANCEL_CONTROL);
    });
    Choose(cmd::LoadScenario);
    platform.ExpectScriptDone();
}

// A FIFO or device named like a scenario must not freeze the list or the
// reader; a link to a scenario file is as good as the file.
TEST_F(Loading, OnlyRegularFilesAreListedAndRead)
{
    Write(*AppleScenario("Real"), "a.app");
    Write(*AppleScenario("Replaced by a pipe"), "b.app");
    fs::create_symlink("a.app", "link.app");
    fs::create_symlink("/dev/null", "device.app");
    fs::create_directory("folder.app");
    // Opening a FIFO for reading waits until something opens it for writing, and nothing does
    // here. The list must therefore look at the kind of file before it opens one.
    const std::string pipe = test::MakeFifo((folder.Folder() / "pipe.app").string());
    ExpectType(kApples);
    platform.ExpectDialog(kScenarioListDialog, std::nullopt, [](ScriptedDialog& d) {
        // The second "Real" is link.app, shown with the phrase of the file it points to. The link
        // to a device, the folder and the pipe match the mask but get no row.
        EXPECT_EQ(d.Rows(kScenarioList), (std::vector<std::string>{"Real", "Replaced by a pipe", "Real"}));
        d.SelectText(kScenarioList, "Replaced by a pipe");
        // The swap happens after the list was filled, so the check made for the list is out of
        // date and the reader has to make its own. It reports the pipe as it would a missing file.
        fs::remove("b.app");
        test::MakeFifo("b.app");
        d.Press(IDOK_CONTROL);
    });
    platform.ExpectMessage("Could not open file.", "Error").WithIcon(TIcon::Exclamation);
    // b.app is named here although it becomes a FIFO only during the dialog; both paths are
    // watched for the whole command.
    test::ExpectNoWaitOn({pipe, (folder.Folder() / "b.app").string()}, [&] { Choose(cmd::LoadScenario); });
    EXPECT_EQ(window->scenario, nullptr);
    platform.ExpectScriptDone();
}

TEST_F(Loading, TwoFilesWithTheSamePhraseBothAppearAndLoadTheFirst)
{
    auto first = AppleScenario("Twins");
    first->author = "first";
    Write(*first, "a.app");
    Write(*AppleScenario("Twins"), "b.app");
    ExpectType(kApples);
    platform.ExpectDialog(kScenarioListDialog, std::nullopt, [](ScriptedDialog& d) {
        EXPECT_EQ(d.Rows(kScenarioList), (std::vector<std::string>{"Twins", "Twins"}));
        // Row 1 belongs to b.app, but the choice is carried as a phrase and not as a row number,
        // so the first file with that phrase is loaded. The author set above tells the two files
        // apart.
        d.DoubleClick(kScenarioList, 1);
    });
    ExpectInitialInformation();
    Choose(cmd::LoadScenario);
    EXPECT_EQ(window->session->scenarioFileName, "a.app");
    EXPECT_EQ(window->scenario->author, "first");
    platform.ExpectScriptDone();
}

TEST_F(Loading, AtMostAHundredFilesAreListed)
{
    // The bytes are made once and written 101 times, one file more than the list takes. The
    // surplus file is left out without a message.
    const std::string bytes = *WriteScenarioToBytes(*AppleScenario("Many"));
    for (int i = 0; i < 101; ++i)
        TempFolder::WriteFile("s" + std::to_string(1000 + i) + ".app", bytes);
    ExpectType(kApples);
    platform.ExpectDialog(kScenarioListDialog, std::nullopt, [](ScriptedDialog& d) {
        EXPECT_EQ(d.Rows(kScenarioList).size(), kMaxScenarioEntries);
        d.Press(IDCANCEL_CONTROL);
    });
    Choose(cmd::LoadScenario);
    platform.ExpectScriptDone();
}

TEST_F(Loading, HelpInTheListDialogOpensChooseScenario)
{
    ExpectType(kPotatoes);
    platform.ExpectDialog(kScenarioListDialog, std::nullopt, [](ScriptedDialog& d) {
        EXPECT_TRUE(d.Rows(kScenarioList).empty());
        d.Press(IDOK_CONTROL);  // nothing to choose: nothing happens
        EXPECT_TRUE(d.IsOpen());
        // Help leaves the dialog open, so Cancel is still needed to end it.
        d.Press(kHelpButton).Press(IDCANCEL_CONTROL);
    });
    platform.ExpectHelp("Choose Scenario");
    Choose(cmd::LoadScenario);
    platform.ExpectScriptDone();
}

TEST_F(Loading, TheBananaMenuAndAnotherScenarioOpensOnApplesAgain)
{
    auto s = CreateScenario();
    s->phrase = "Bananas";
    // A look's command is 512 plus the part's index, so index 7 gives 519. The index of a title is
    // not the index of the part: Suckers are part 7 but title 6 in the banana menu.
    FindPart(*s, 7)->look = Item("suckers");
    Write(*s, "b.bna");
    ExpectType(kBananas);
    ExpectList("Bananas");
    platform.ExpectMessage("No information entered.", "Initial Scenario Information");
    Choose(cmd::LoadScenario);
    EXPECT_EQ(window->Caption(), "Banana Scenario");
    EXPECT_EQ(DescribeMenu(ActionMenu()), "&Examine Suckers...\n  Look 519\n");
    EXPECT_EQ(window->actionMenuTitles[5], "Examine Corms/Rhizomes");
    EXPECT_EQ(window->actionMenuTitles[6], "Examine Suckers");

    Send(cmd::AnotherScenario);
    // Entry 0 is Apples. Giving the scenario up resets the selection, which the next ExpectType
    // confirms from the dialog's side.
    EXPECT_EQ(window->typeSelection[0], 1);
    EXPECT_EQ(window->typeSelection[FindCropType(kBananas)->order], 0);
    ExpectType(kPotatoes);  // checks Apples is selected when it opens
    platform.ExpectDialog(kScenarioListDialog, std::nullopt, [](ScriptedDialog& d) { d.PressEscape(); });
    Choose(cmd::LoadScenario);
    platform.ExpectScriptDone();
}

// Either text alone offers the credits; each is cut to its view's length.
TEST_F(Loading, CreditsAreOfferedForEitherTextAndCut)
{
    const std::string thanks = "Thanks to the growers\r\nof the valley.";
    // The opening text has 37 characters, with the line break counted as two, so the view shows it
    // followed by 963 of the 1000 added letters. The author's limit is 40, tried with 45.
    const std::string longThanks = thanks + std::string(1000, 'k');
    const struct {
        std::string author;
        std::string acknowledgements;
        std::string authorShown;
        std::string acknowledgementsShown;
    } cases[] = {
        {"", thanks, "", thanks},
        {"", longThanks, "", longThanks.substr(0, 1000)},
        {std::string(45, 'x'), "", std::string(40, 'x'), ""},
    };
    for (const auto& c : cases) {
        auto s = AppleScenario("Credits");
        s->author = c.author;
        s->acknowledgements = c.acknowledgements;
        Write(*s, "c.app");
        ExpectType(kApples);
        ExpectList("Credits");
        ExpectInitialInformation();
        Choose(cmd::LoadScenario);
        // Help is the last menu of the bar, and the credits item is added at its end. The menu is
        // fetched again in each pass because every load changes the bar.
        const TMenu& help = *MenuBar().PopupAt(MenuBar().ItemCount() - 1);
        EXPECT_EQ(help.ItemAt(help.ItemCount() - 1)->text, "&About This Scenario");
        platform.ExpectDialog(kScenarioCreditsDialog, "Scenario Credits", [&](ScriptedDialog& d) {
            EXPECT_EQ(d.Text(kAuthorView), c.authorShown);
            EXPECT_EQ(d.Text(kAcknowledgementsView), c.acknowledgementsShown);
            d.Type(kAcknowledgementsView, "typed");
            EXPECT_EQ(d.Text(kAcknowledgementsView), c.acknowledgementsShown) << "the views cannot be edited";
            d.Press(IDOK_CONTROL);
        });
        Choose(cmd::AboutThisScenario);
        // Without this the next pass could not choose Load Scenario, which is greyed while a
        // scenario is loaded.
        Send(cmd::AnotherScenario);
    }
    platform.ExpectScriptDone();
}

TEST_F(Loading, NoCreditsWithoutAuthorOrAcknowledgements)
{
    LoadApples();
    EXPECT_EQ(MenuBar().FindByCommand(cmd::AboutThisScenario), nullptr);
}

// Both the screen size and the bitmaps must be set before the scenario is loaded, because the logo
// and the picture are placed during loading. The width of the logo is the one thing the tests
// vary.
class SponsorGraphics : public Loading {
protected:
    void LoadWithLogo(int logoWidth)
    {
        platform.metrics.fullScreenClientWidth = 800;
        platform.metrics.fullScreenClientHeight = 553;
        auto s = AppleScenario("Sponsored");
        s->sponsorGraphics = 1;
        s->startupImage = "sponsor.bmp";
        s->logoImage = "logo.bmp";
        Write(*s, "s.app");
        platform.bitmaps["sponsor.bmp"] = TBitmap{300, 200, nullptr};
        platform.bitmaps["logo.bmp"] = TBitmap{logoWidth, 50, nullptr};
        ExpectType(kApples);
        ExpectList("Sponsored");
        ExpectInitialInformation();
        Choose(cmd::LoadScenario);
    }
};

TEST_F(SponsorGraphics, LogoSitsAtTheBottomCentre)
{
    LoadWithLogo(200);
    ASSERT_EQ(window->Graphics().size(), 1u);
    EXPECT_EQ(window->Graphics()[0].x, (800 - 200) / 2);
    // The logo stands one fortieth of the height above the bottom: 553 / 40 is 13 in whole
    // numbers, so y is 553 - 50 - 13 = 490, and x is 300.
    EXPECT_EQ(window->Graphics()[0].y, 553 - 50 - 553 / 40);
    auto* picture = FindWindow<ScenarioPictureWindow>();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->IsTopmost());
    // The picture is centred on a height of 600 and not on the 553 of the client area that places
    // the logo, which puts it at 250, 200.
    EXPECT_EQ(picture->WindowRect(), (TRect{(800 - 300) / 2, (600 - 200) / 2, 300, 200}));
    picture->EvLeftButtonDown(10, 10);
    // A closed window goes away only at this flush. The picture pointer must not be used after it.
    platform.FlushDeletedWindows();
    EXPECT_EQ(FindWindow<ScenarioPictureWindow>(), nullptr);
}

// A keyboard-only trainee closes the sponsor's picture as a click does: it
// has the keyboard once the initial information is closed, and hands it back
// to the field view.
TEST_F(SponsorGraphics, EnterEscapeAndSpaceCloseThePictureOtherKeysDoNot)
{
    // Each key closes the picture for good, so every pass loads the scenario afresh. The scenario
    // is given up at the end of the pass to make the next load possible.
    for (const TKey key : {TKey::Enter, TKey::Escape, TKey::Space}) {
        SCOPED_TRACE(static_cast<int>(key));
        LoadWithLogo(200);
        auto* picture = FindWindow<ScenarioPictureWindow>();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(platform.focus, picture) << "the picture has the keyboard after the initial information";
        picture->EvKeyDown(TKey::Other);
        platform.FlushDeletedWindows();
        ASSERT_EQ(FindWindow<ScenarioPictureWindow>(), picture) << "another key leaves it up";
        picture->EvKeyDown(key);
        platform.FlushDeletedWindows();
        EXPECT_EQ(FindWindow<ScenarioPictureWindow>(), nullptr);
        EXPECT_EQ(platform.focus, window.get()) << "the field view has the keyboard again";
        window->EvCommand(cmd::AnotherScenario);
        platform.FlushDeletedWindows();
    }
}

TEST_F(SponsorGraphics, GivingTheScenarioUpClearsTheLogo)
{
    LoadWithLogo(200);
    ASSERT_EQ(window->Graphics().size(), 1u);
    // The sponsor's picture is still open here, so giving the scenario up has to close it as well
    // as remove the logo.
    window->EvCommand(cmd::AnotherScenario);
    platform.FlushDeletedWindows();
    EXPECT_TRUE(window->Graphics().empty()) << "no scenario, empty client area";
    EXPECT_EQ(FindWindow<ScenarioPictureWindow>(), nullptr);
}

TEST_F(SponsorGraphics, ALaterScenarioWithoutGraphicsShowsNoLogo)
{
    LoadWithLogo(200);
    auto plain = AppleScenario("Plain");
    Write(*plain, "t.app");
    // Loading over a loaded scenario offers the results first. Escape asks for confirmation, and
    // Yes there lets the load go on to the type dialog.
    platform.ExpectDialog(kResultsNameDialog, std::nullopt, [](ScriptedDialog& d) { d.PressEscape(); });
    platform.ExpectMessage("Leave without saving your results?", "Please Note", IDYES);
    ExpectType(kApples);
    ExpectList("Plain");
    ExpectInitialInformation();
    window->EvCommand(cmd::LoadScenario);
    EXPECT_EQ(window->scenario->phrase, "Plain");
    EXPECT_TRUE(window->Graphics().empty());
    platform.ExpectScriptDone();
}

TEST_F(SponsorGraphics, AWideLogoIsCutOffOnBothSides)
{
    LoadWithLogo(1000);
    ASSERT_EQ(window->Graphics().size(), 1u);
    // (800 - 1000) / 2 is -100: the logo stays centred, and 100 pixels are lost on either side. It
    // is neither scaled nor moved to the left edge.
    EXPECT_EQ(window->Graphics()[0].x, -100);
}

TEST_F(SponsorGraphics, ALogoThatDoesNotLoadIsSkipped)
{
    // With no bitmaps registered the logo cannot be found. No message is queued for it, so the
    // load has to carry on in silence and finish as usual.
    platform.bitmaps.clear();
    auto s = AppleScenario("Bad logo");
    s->sponsorGraphics = 1;
    s->logoImage = "missing.bmp";
    Write(*s, "s.app");
    ExpectType(kApples);
    ExpectList("Bad logo");
    ExpectInitialInformation();
    Choose(cmd::LoadScenario);
    EXPECT_TRUE(window->Graphics().empty());
    EXPECT_EQ(window->scenarioLoaded, 1);
    platform.ExpectScriptDone();
}

TEST_F(Loading, ExitWithAScenarioLoadedOffersTheResultsFirst)
{
    LoadApples();
    platform.ExpectMessage("Do you really want to exit Quillomar?", "Exit", IDYES);
    platform.ExpectDialog(kResultsNameDialog, std::nullopt, [](ScriptedDialog& d) {
        // The close box brings up "Leave without saving your results?", queued further down; the
        // answer No keeps the dialog open.
        d.PressCloseBox();
        EXPECT_TRUE(d.IsOpen()) << "a close box a window manager draws asks first";
        // The name is still empty, so this OK brings the message that a filename must be entered.
        // The next one, with "ann" typed, writes ann.qlm and lets the exit go on.
        d.Press(IDOK_CONTROL);
        d.Type(kResultsNameEdit, "ann").Press(IDOK_CONTROL);
    });
    // This message and the next appear while the results dialog is open, so they are queued after
    // it. The help is closed last, once the results are saved.
    platform.ExpectMessage("Leave without saving your results?", "Please Note", IDNO);
    platform.ExpectMessage("A filename must be entered for saving results.", "Please Note").WithIcon(TIcon::None);
    platform.ExpectHelpQuit();
    Choose(cmd::Exit);
    EXPECT_TRUE(platform.quitRequested);
    EXPECT_TRUE(fs::exists("ann.qlm"));
    platform.ExpectScriptDone();
}

}  // namespace
}  // namespace quil
