// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CaseOutline.h"

#include <map>
#include <memory>

#include "OutlineTexts.h"
#include "TraineePaths.h"
#include "resources/MenuPruning.h"
#include "resources/CommandIds.h"
#include "resources/FieldMenus.h"

namespace quil {

namespace {

// Turns a scenario and its crop into a tree that mirrors the trainee's menus, then answers
// questions about that tree. BuildOutline runs a short-lived Builder, which first prunes a menu
// and collects the unreachable records, then gives its nodes a display name, a source path and a
// state. The lookups further down walk the finished tree: from a field path or a command to a
// node, from a node to a route step, and from a path to words an author can read. They lean on two
// conventions of the Builder: the case's own record is the first child of the root, and the levels
// of a name are joined by ": ".
constexpr std::size_t npos = std::string_view::npos;

// Matches whole steps of a path, not just characters: "soil.examine" starts "soil.examine.cost"
// but not "soil.examineClosely", where the next character is a C. An empty prefix matches nothing,
// so a node without a path is not taken for the place of a field.
bool StartsPath(std::string_view path, std::string_view prefix)
{
    return !prefix.empty() && path.starts_with(prefix)
        && (path.size() == prefix.size() || path[prefix.size()] == '.' || path[prefix.size()] == '[');
}

// Holds what the node-making methods share while one tree is built. It keeps references to the
// scenario and the crop, so both must outlive it, and the source must be the text the scenario was
// read from, since counts taken from the text index into the scenario's lists.
class Builder {
public:
    Builder(const Scenario& scenario, const CropType& crop, std::string_view source)
        : scenario_(scenario),
          crop_(crop),
          kept_(LoadFieldActionMenu(crop.actionMenu)),
          unreachable_(CheckTraineePaths(scenario, crop)),
          written_(SourceListSize(source, "parts")),
          writtenItems_(SourceListSize(source, "commandItems"))
    {
        // Pruning has to happen before Build, because the Shown and Absent states of the popups
        // come from looking commands up in the pruned menu.
        PruneActionMenu(*kept_, scenario);
    }

    OutlineNode Build()
    {
        OutlineNode root;
        root.title = root.name = "Case";
        // This must stay the first child of the root: NodeForPath returns the front child for the
        // case's own keys. Its path is empty, so the search by path would not find it.
        OutlineNode info = Node("Case", "", RecordKind::CaseInfo);
        info.name = info.title = "Case name, author and pictures";
        root.children.push_back(std::move(info));

        OutlineNode action = Heading("Action", "");
        for (const CropPart& part : PlantParts(crop_))
            action.children.push_back(Part(part));
        action.children.push_back(Soil());
        std::map<std::string, OutlineNode*> groups;
        OutlineNode ask = Heading("Ask", "");
        OutlineNode lab = Heading("Lab", "");
        OutlineNode shown = Heading("Shown by the program", "");
        OutlineNode debrief = Heading("Debriefing", "");
        for (const OfferedCommand& offered : InformationCommands(crop_)) {
            // A command offered in several places is filed under the first one only, the text
            // before the first "; ".
            std::string where = offered.where.substr(0, offered.where.find("; "));
            std::vector<std::string> steps;
            // Splits at " > ", three characters long, so "Ask > Grower > Watering" gives the steps
            // Ask, Grower and Watering. A text without the separator gives a single step.
            for (std::size_t at = 0; at != npos;) {
                std::size_t next = where.find(" > ", at);
                steps.push_back(where.substr(at, next == npos ? npos : next - at));
                at = next == npos ? npos : next + 3;
            }
            OutlineNode* top = nullptr;
            std::string title;
            // A menu needs at least one step after it, since the last step is the item's title.
            // Other commands fall through to the program's own texts or the debriefing.
            if (steps.size() > 1 && steps[0] == "Action")
                top = &action;
            else if (steps.size() > 1 && steps[0] == "Ask")
                top = &ask;
            else if (steps.size() > 1 && steps[0] == "Lab menu")
                top = &lab;
            if (top) {
                // The popups between the menu and the item.
                OutlineNode* at = top;
                // Walks the steps between the first and the last, reusing a popup of the same
                // title or adding it. The pointer stays valid while the tree grows, because a push
                // only moves the children of the node it points to, not that node itself.
                for (std::size_t i = 1; i + 1 < steps.size(); ++i) {
                    OutlineNode* found = nullptr;
                    for (OutlineNode& child : at->children)
                        if (child.kind == RecordKind::Heading && child.title == steps[i])
                            found = &child;
                    if (!found) {
                        // A popup directly under a menu is named by its title alone, and deeper
                        // ones carry the popup above. An item then reads "Grower: Watering" and
                        // not "Ask: Grower: Watering".
                        at->children.push_back(Heading(steps[i], at == &action || at == &ask || at == &lab ? "" : at->name));
                        found = &at->children.back();
                    }
                    at = found;
                }
                at->children.push_back(CommandItem(offered.command, steps.back(), at->kind == RecordKind::Heading && at != top ? at->name : ""));
            } else if (offered.command == cmd::InitialScenarioInformation || offered.command == cmd::InitialLabInformation) {
                shown.children.push_back(CommandItem(
                    offered.command,
                    offered.command == cmd::InitialScenarioInformation ? "Initial Scenario Information"
                                                                       : "Initial Lab Information",
                    ""));
            } else {
                static const std::map<int, const char*> kDebrief = {{cmd::SolutionItem, "Solution"},
                                                                    {cmd::GeneralFeedbackItem, "General Feedback"},
                                                                    {cmd::OptimalRouteItem, "Optimal Route"},
                                                                    {cmd::RecommendedActionItem, "Recommended Action"}};
                auto found = kDebrief.find(offered.command);
                // A command without a short title here keeps the full text of where it is offered.
                debrief.children.push_back(
                    CommandItem(offered.command, found != kDebrief.end() ? found->second : offered.where, "Debriefing"));
            }
        }
        // The headings are moved into the root only now, since the loop above still reached them
        // through pointers to the local nodes. The order of these pushes is the order of the tree.
        root.children.push_back(std::move(shown));
        root.children.push_back(std::move(action));
        if (!ask.children.empty())
            root.children.push_back(std::move(ask));
        if (!lab.children.empty())
            root.children.push_back(std::move(lab));
        root.children.push_back(std::move(debrief));
        // Parts the crop's menu does not offer, so that their findings have a place.
        for (std::size_t slot = 0; slot < written_; ++slot) {
            int index = scenario_.parts.At(slot).partIndex;
            // An empty name means the crop has no such part. Part made no node for this record, so
            // without the stray heading a path below parts[slot] would match nothing.
            if (PartName(crop_, index).empty()) {
                OutlineNode stray = Node(Compose(outline::kStrayPart, {std::to_string(index), crop_.label}),
                                         "parts[" + std::to_string(slot) + "]", RecordKind::Heading);
                stray.state = MenuState::Greyed;
                root.children.push_back(std::move(stray));
            }
        }
        return root;
    }

private:
    // The name is the full place, as in "Leaves: Collect", while the title is the last step alone.
    // Path, kind and state keep their defaults for the caller to fill in.
    OutlineNode Heading(const std::string& title, const std::string& parentName)
    {
        OutlineNode node;
        node.title = title;
        node.name = parentName.empty() ? title : Compose(outline::kPlace, {parentName, title});
        return node;
    }

    OutlineNode Node(const std::string& title, const std::string& path, RecordKind kind,
                     const std::string& parentName = "")
    {
        OutlineNode node = Heading(title, parentName);
        node.path = path;
        node.kind = kind;
        return node;
    }

    // A record's place: written or not, and whether a trainee can reach it.
    MenuState StateOf(bool exists, const std::string& path) const
    {
        // A record that is not written is Absent whatever the findings say. For a written one, an
        // error at the path itself or at a field below it makes it Greyed.
        if (!exists)
            return MenuState::Absent;
        for (const Finding& finding : unreachable_)
            if (finding.severity == Severity::Error && StartsPath(finding.path, path))
                return MenuState::Greyed;
        return MenuState::Shown;
    }

    template <class R>
    OutlineNode Record(const std::string& title, const std::optional<R>& record, const std::string& path,
                       const std::string& parentName, bool canWrite)
    {
        // The type of the record picks the kind: an InfoItem makes an Item and any other type a
        // Referral.
        constexpr RecordKind kind = std::is_same_v<R, InfoItem> ? RecordKind::Item : RecordKind::Referral;
        OutlineNode node = Node(title, path, kind, parentName);
        node.state = StateOf(record.has_value(), path);
        if (!canWrite)
            node.path.clear();
        return node;
    }

    OutlineNode Part(const CropPart& part)
    {
        // The first written record with this part index wins. Without one, slot stays empty and
        // the nodes below describe a part still to be written.
        std::optional<std::size_t> slot;
        for (std::size_t s = 0; s < written_ && !slot; ++s)
            if (scenario_.parts.At(s).partIndex == part.index)
                slot = s;
        const PlantPart* record = slot ? &scenario_.parts.At(*slot) : nullptr;
        const std::string base = slot ? "parts[" + std::to_string(*slot) + "]" : "";
        const std::string name = part.name;
        OutlineNode popup = Heading("Examine " + part.name, "");
        popup.name = name;
        popup.path = base;
        // The popup's state follows the Look command in the pruned menu, not whether the part has
        // a record.
        popup.state = kept_->FindByCommand(cmd::FirstLook + part.index) ? MenuState::Shown : MenuState::Absent;
        // Makes the node of one text record. In a written part it gets a path even when the record
        // itself is missing, as "parts[0].look", so the field can be written there. Without a part
        // there is no position to point at, so the node carries the new list element instead: for
        // part 3 and Look, partIndex 3 and an empty look.text.
        auto item = [&](const char* title, const char* key, const std::optional<InfoItem>* have) {
            OutlineNode node = Record<InfoItem>(title, record ? *have : std::nullopt, slot ? base + "." + key : "", name,
                                                true);
            if (!slot) {
                node.path.clear();
                node.newList = "parts";
                node.newElement = {{"partIndex", std::to_string(part.index), true}, {std::string(key) + ".text", ""}};
            }
            return node;
        };
        // The same for a list of tests, with an empty header in place of the text to start the new
        // element.
        auto list = [&](const char* title, const char* key, const std::optional<ReferralList>* have,
                        const std::string& parent) {
            OutlineNode node = Record<ReferralList>(title, record ? *have : std::nullopt,
                                                    slot ? base + "." + key : "", parent, true);
            if (!slot) {
                node.newList = "parts";
                node.newElement = {{"partIndex", std::to_string(part.index), true}, {std::string(key) + ".header", ""}};
            }
            return node;
        };
        // Stands in for a missing part, so the pointers handed to the lambdas below point at real,
        // empty fields. They test record before reading through them.
        static const PlantPart kEmpty;
        const PlantPart& p = record ? *record : kEmpty;
        popup.children.push_back(item("Look", "look", &p.look));
        // Asks a freshly loaded, full menu instead of kept_, so an item that pruning took out is
        // still listed for the author as long as the crop offers it.
        if (LoadFieldActionMenu(crop_.actionMenu)->FindByCommand(cmd::FirstCutInto + part.index))
            popup.children.push_back(item("Cut Into", "cutInto", &p.cutInto));
        OutlineNode collect = Heading("Collect", name);
        // Collect has no record of its own, so errors on the microscope record stand for it. The
        // second test greys it as well when the part is reported as locked behind Look.
        collect.state = StateOf(kept_->FindByCommand(cmd::FirstCollect + part.index) != nullptr, base + ".microscope");
        if (collect.state != MenuState::Absent && !Reachable(base))
            collect.state = MenuState::Greyed;
        OutlineNode& c = collect;
        const std::string labName = name;
        auto labItem = [&](const char* title, const char* key, const std::optional<InfoItem>* have) {
            OutlineNode node = item(title, key, have);
            node.name = Compose(outline::kPlace, {labName, title});
            return node;
        };
        c.children.push_back(labItem("Microscope", "microscope", &p.microscope));
        c.children.push_back(labItem("Humidity Chambers", "humidityChambers", &p.humidityChambers));
        c.children.push_back(labItem("Nematode Extraction", "nematodeExtraction", &p.nematodeExtraction));
        // Lab work is named after the part and leaves out "Collect", as in "Leaves: Nutrients",
        // though the node sits under the Collect heading. RouteStepFor builds its step from this
        // name.
        c.children.push_back(list("Nutrients", "nutrients", &p.nutrients, name));
        c.children.push_back(list("Pesticides", "pesticides", &p.pesticides, name));
        c.children.push_back(list("Bacteria", "bacteria", &p.bacteria, name));
        c.children.push_back(list("Viruses", "viruses", &p.viruses, name));
        OutlineNode agar = Heading("Agar Plates", name);
        agar.path = slot ? base + ".fungi" : "";
        agar.state = p.fungi ? StateOf(true, base + ".fungi") : MenuState::Absent;
        if (p.fungi)
            for (std::size_t f = 0; f < p.fungi->Count(); ++f)
                agar.children.push_back(Fungus(p.fungi->At(f), base + ".fungi[" + std::to_string(f) + "]",
                                               Compose(outline::kPlace, {name, Compose(outline::kFungus, {std::to_string(f + 1)})})));
        c.children.push_back(std::move(agar));
        popup.children.push_back(std::move(collect));
        popup.children.push_back(Insects(p.insects, slot ? base + ".insects" : "", name,
                                         cmd::FirstInsects + part.index));
        // The commands run in blocks, one per kind of menu entry, with the part index added to the
        // first of the block. The titles tested here must match those given above, or the entry is
        // left with command 0.
        for (OutlineNode& child : popup.children)
            child.command = child.title == "Look"         ? cmd::FirstLook + part.index
                          : child.title == "Cut Into"     ? cmd::FirstCutInto + part.index
                          : child.title == "Collect"      ? cmd::FirstCollect + part.index
                          : child.title == "Insects"      ? cmd::FirstInsects + part.index
                                                          : 0;
        return popup;
    }

    // Whether the part's popup can be opened up by a look.
    bool Reachable(const std::string& base) const
    {
        // Goes by the wording of the message and not by severity, so "only Look unlocks" must stay
        // in step with the text CheckTraineePaths writes. An empty base matches no finding and
        // counts as reachable.
        for (const Finding& finding : unreachable_)
            if (StartsPath(finding.path, base) && finding.message.find("only Look unlocks") != std::string::npos)
                return false;
        return true;
    }

    OutlineNode Fungus(const FungusRecord& fungus, const std::string& path, const std::string& name)
    {
        // The title is what follows the last ": " of the full name, so "Leaves: Fungus 1" gives
        // "Fungus 1". The caller must pass a name with that separator in it.
        OutlineNode node = Node(name.substr(name.rfind(": ") + 2), path, RecordKind::Fungus);
        node.name = name;
        node.state = StateOf(true, path);
        node.children.push_back(Record<InfoItem>("Examine Fungus", fungus.examine, path + ".examine", name, true));
        node.children.push_back(
            Record<InfoItem>("Pathogenicity", fungus.pathogenicity, path + ".pathogenicity", name, true));
        node.children.push_back(
            Record<InfoItem>("Identification", fungus.identification, path + ".identification", name, true));
        node.children.push_back(
            Record<ReferralList>("Resistance Testing", fungus.resistance, path + ".resistance", name, true));
        return node;
    }

    // Serves both the parts and the soil; owner is the first step of the names and command the
    // menu entry of the heading. Without a list it returns the heading alone, marked Absent, and
    // an empty path is then harmless since no child paths are built on it.
    OutlineNode Insects(const std::optional<InsectList>& insects, const std::string& path, const std::string& owner,
                        int command)
    {
        OutlineNode node = Heading("Insects", owner);
        node.path = path;
        node.command = command;
        node.state = insects ? StateOf(true, path) : MenuState::Absent;
        if (!insects)
            return node;
        for (std::size_t i = 0; i < insects->Count(); ++i) {
            const InsectRecord& insect = insects->At(i);
            // Paths count from zero and titles from one, so the insect at position 0 is shown with
            // the number 1.
            const std::string at = path + "[" + std::to_string(i) + "]";
            const std::string title = Compose(outline::kInsect, {std::to_string(i + 1)});
            const std::string name = Compose(outline::kPlace, {owner, title});
            OutlineNode one = Node(title, at, RecordKind::Insect);
            one.name = name;
            one.state = StateOf(true, at);
            one.children.push_back(Record<InfoItem>("Examine Insect", insect.examine, at + ".examine", name, true));
            one.children.push_back(Record<InfoItem>("Sample Insect", insect.sample, at + ".sample", name, true));
            one.children.push_back(Record<InfoItem>("Microscope", insect.microscope, at + ".microscope", name, true));
            one.children.push_back(Record<InfoItem>("Insect Rearing", insect.rearing, at + ".rearing", name, true));
            one.children.push_back(
                Record<InfoItem>("Identification", insect.identification, at + ".identification", name, true));
            one.children.push_back(
                Record<ReferralList>("Resistance Testing", insect.resistance, at + ".resistance", name, true));
            node.children.push_back(std::move(one));
        }
        return node;
    }

    OutlineNode Soil()
    {
        // As with the parts, an empty record stands in when the case has no soil, so the fields
        // below can be read without a test at each.
        static const SoilRecord kEmpty;
        const SoilRecord& soil = scenario_.soil ? *scenario_.soil : kEmpty;
        OutlineNode popup = Heading("Examine Soil", "");
        popup.name = "Soil";
        popup.path = scenario_.soil ? "soil" : "";
        popup.state = kept_->FindByCommand(cmd::ExamineSoil) ? MenuState::Shown : MenuState::Absent;
        // The path is given even when no soil is written. Soil is a single record and not an
        // element of a list, so its fields have a fixed place and need no new list element.
        OutlineNode look = Record<InfoItem>("Look", soil.examineClosely, "soil.examineClosely", "Soil", true);
        look.command = cmd::ExamineSoil;
        popup.children.push_back(std::move(look));
        OutlineNode collect = Heading("Collect", "Soil");
        collect.command = cmd::CollectSoil;
        collect.state = kept_->FindByCommand(cmd::CollectSoil) ? MenuState::Shown : MenuState::Absent;
        // Collecting is open to the trainee only after a look, so an entry still in the pruned
        // menu is greyed when no look is written.
        if (collect.state == MenuState::Shown && !soil.examineClosely)
            collect.state = MenuState::Greyed;
        collect.children.push_back(Record<InfoItem>("Examine", soil.examine, "soil.examine", "Soil", true));
        collect.children.push_back(Record<InfoItem>("Centrifugal Flotation", soil.centrifugeFlotation,
                                                    "soil.centrifugeFlotation", "Soil", true));
        collect.children.push_back(Record<InfoItem>("Modified Baermann Funnel", soil.baermannFunnel,
                                                    "soil.baermannFunnel", "Soil", true));
        collect.children.push_back(Record<ReferralList>("Nutrients", soil.nutrients, "soil.nutrients", "Soil", true));
        collect.children.push_back(Record<ReferralList>("Pesticides", soil.pesticides, "soil.pesticides", "Soil", true));
        collect.children.push_back(Record<ReferralList>("Baiting", soil.baiting, "soil.baiting", "Soil", true));
        popup.children.push_back(std::move(collect));
        OutlineNode insects = Insects(soil.insects, "soil.insects", "Soil", cmd::SoilInsects);
        popup.children.push_back(std::move(insects));
        return popup;
    }

    OutlineNode CommandItem(int command, const std::string& title, const std::string& parentName)
    {
        // As with the parts, the first written item with the command wins.
        std::optional<std::size_t> at;
        for (std::size_t i = 0; i < writtenItems_ && !at; ++i)
            if (scenario_.commandItems.At(i).commandId == command)
                at = i;
        OutlineNode node = Node(title, at ? "commandItems[" + std::to_string(*at) + "]" : "", RecordKind::Item,
                                parentName);
        node.command = command;
        // Looks at errors on commandId alone, so a fault in another field, such as the text, does
        // not grey the item.
        node.state = at ? StateOf(true, node.path + ".commandId") : MenuState::Absent;
        if (!at) {
            // An item not yet written has no position, so the node carries what to append: an
            // element with this commandId and an empty text.
            node.newList = "commandItems";
            node.newElement = {{"commandId", std::to_string(command), true}, {"text", ""}};
        }
        return node;
    }

    const Scenario& scenario_;
    const CropType& crop_;
    // The crop's action menu after pruning by the scenario. Finding a command in it tells that the
    // trainee meets the entry.
    std::unique_ptr<TMenu> kept_;
    // What CheckTraineePaths reported; StateOf and Reachable compare these paths with those of the
    // nodes.
    std::vector<Finding> unreachable_;
    // The number of list entries the source text writes. The loops over parts and command items
    // end here rather than at the list's own count.
    std::size_t written_;
    std::size_t writtenItems_;
};

// Tries the children before the node itself, so the most exact match wins:
// "parts[0].fungi[1].examine.cost" ends at the Examine Fungus node and not at parts[0]. Headings
// without a path do not match but are still searched through, which is how the records under
// Collect are found.
const OutlineNode* Deepest(const OutlineNode& node, std::string_view path)
{
    for (const OutlineNode& child : node.children) {
        if (const OutlineNode* deeper = Deepest(child, path))
            return deeper;
    }
    return StartsPath(path, node.path) ? &node : nullptr;
}

}  // namespace

OutlineNode BuildOutline(const Scenario& scenario, const CropType& crop, std::string_view source)
{
    return Builder(scenario, crop, source).Build();
}

const OutlineNode* NodeForPath(const OutlineNode& root, std::string_view path)
{
    // The case's own keys have no list position or record in front of them.
    if (!path.empty() && path.find_first_of(".[") == npos && path != "parts" && path != "commandItems"
        && path != "soil")
        return root.children.empty() ? nullptr : &root.children.front();
    return Deepest(root, path);
}

const OutlineNode* NodeForCommand(const OutlineNode& root, int command)
{
    // The kind is tested as well because headings such as Collect carry commands too, and those
    // have no text to open.
    if (root.command == command && root.kind == RecordKind::Item)
        return &root;
    for (const OutlineNode& child : root.children)
        if (const OutlineNode* found = NodeForCommand(child, command))
            return found;
    return nullptr;
}

// Builds the step from the node's full name, replacing ": " by " > " and the last part by the
// task's name in the route: "Leaves: Nutrients" becomes "Leaves > Nutrient Analysis > all tests".
// The state is not looked at, so an absent or greyed node gives a step too. An empty result means
// the node is nothing a trainee can do.
std::string RouteStepFor(const OutlineNode& node)
{
    static const std::map<std::string_view, const char*> kTasks = {
        {"Examine Insect", "Examine"},
        {"Sample Insect", "Sample"},
        {"Insect Rearing", "Rearing"},
        {"Examine Fungus", "Examine"},
        {"Resistance Testing", "Resistance > all tests"},
        {"Nutrients", "Nutrient Analysis > all tests"},
        {"Pesticides", "Pesticide Residue > all tests"},
        {"Bacteria", "Bacterial Tests > all tests"},
        {"Viruses", "Virus Testing > all tests"},
        {"Baiting", "Baiting > all tests"},
        {"Modified Baermann Funnel", "Baermann Funnel"},
    };
    // The program shows these texts by itself, before or after the trainee's work, so they make no
    // step.
    const bool debriefing = node.command == cmd::SolutionItem || node.command == cmd::OptimalRouteItem
        || node.command == cmd::RecommendedActionItem || node.command == cmd::GeneralFeedbackItem
        || node.command == cmd::InitialScenarioInformation || node.command == cmd::InitialLabInformation;
    // Collect is the one heading that is an action of its own: "Soil: Collect" gives "Soil >
    // Collect".
    if (debriefing || node.kind == RecordKind::CaseInfo || node.kind == RecordKind::Fungus
        || (node.kind == RecordKind::Heading && node.title != "Collect"))
        return {};
    std::string step;
    for (std::size_t at = 0; at < node.name.size();) {
        std::size_t next = node.name.find(": ", at);
        std::string part = node.name.substr(at, next == npos ? npos : next - at);
        // Only the last part names a task; the ones before it name the place and are kept as they
        // are.
        if (next == npos) {
            auto task = kTasks.find(part);
            if (task != kTasks.end() && (node.kind == RecordKind::Referral || node.title == part))
                part = task->second;
        }
        step += (step.empty() ? "" : " > ") + part;
        at = next == npos ? node.name.size() : next + 2;
    }
    // An insect's own node stands for collecting it, while its children give the tasks done with
    // it.
    if (node.kind == RecordKind::Insect)
        step += " > Collect";
    return step;
}

namespace {

const std::map<std::string_view, const char*>& Labels()
{
    // The keys are views of string literals, which live as long as the program, so the map can
    // hold them without copies.
    static const std::map<std::string_view, const char*> kLabels = {
        {"text", "Text"},
        {"cost", "Cost"},
        {"costPerTest", "Cost per test"},
        {"pictureFile", "Picture"},
        {"videoFile", "Video"},
        {"reservedName", "Unused file name"},
        {"debriefCarriedOut", "Debriefing when done"},
        {"debriefNotCarriedOut", "Debriefing when not done"},
        {"importantClue", "Important clue"},
        {"header", "Heading"},
        {"entries", "Tests"},
        {"name", "Test name"},
        {"response", "Result"},
        {"commandId", "Menu item"},
        {"partIndex", "Plant part"},
        {"phrase", "Case name"},
        {"author", "Author"},
        {"acknowledgements", "Acknowledgements"},
        {"startupImage", "Sponsor's picture"},
        {"logoImage", "Sponsor's logo"},
        {"sponsorGraphics", "Show the sponsor's pictures"},
        {"solutionAvailable", "Solution available"},
        {"crop", "Crop"},
    };
    return kLabels;
}

}  // namespace

std::vector<std::string> FieldLabels()
{
    std::vector<std::string> labels;
    // The labels come in the order of their keys, not of the labels: "Acknowledgements" is first
    // and "Video" last.
    for (const auto& [key, label] : Labels())
        labels.emplace_back(label);
    return labels;
}

std::string FieldLabel(std::string_view key)
{
    auto found = Labels().find(key);
    // A key without a label is shown as it is written in the source.
    return found != Labels().end() ? found->second : std::string(key);
}

// Names the record by its node and adds the label of the field below it: "parts[0].look.cost"
// finds the node at "parts[0].look", leaves "cost" and reads "Leaves: Look: Cost". A path no node
// matches is placed under "Case".
std::string PlaceOfField(const OutlineNode& root, std::string_view path)
{
    if (path.empty())
        return "Case";
    if (path == "commandItems")
        return "Case";
    const OutlineNode* node = NodeForPath(root, path);
    if (node && node->kind == RecordKind::CaseInfo)
        return FieldLabel(path);
    std::string place = node && node != &root ? node->name : "Case";
    // The 1 skips the dot between the record's path and the field. When the path is the record
    // itself, nothing is left and the place stays the record's name.
    std::string_view rest = node && !node->path.empty() && path.size() > node->path.size()
                                ? path.substr(node->path.size() + 1)
                                : (node && node->kind == RecordKind::CaseInfo ? path : std::string_view());
    // "entries[2].name" reads "Test 3: Test name".
    if (rest.starts_with("entries[")) {
        // The 8 is the length of "entries[", so the digits run from there to the bracket. In
        // "entries[2].name" the bracket is at 9, the index is 2 and the test is counted as 3.
        std::size_t close = rest.find(']');
        int index = std::stoi(std::string(rest.substr(8, close - 8)));
        place = Compose(outline::kPlace, {place, Compose(outline::kTest, {std::to_string(index + 1)})});
        // Skips the bracket and the dot. A path that ends at the bracket has nothing behind it,
        // and substr would throw for a start beyond the end, hence the size test.
        rest = close + 2 <= rest.size() ? rest.substr(close + 2) : std::string_view();
    }
    // A rest that still has steps in it gets no label, so the place names the record and not the
    // field.
    if (!rest.empty() && rest.find_first_of(".[") == npos)
        place = Compose(outline::kPlace, {place, FieldLabel(rest)});
    return place;
}

}  // namespace quil
