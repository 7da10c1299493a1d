/*
 * Turns the marked objects of a panel into an ordered list of lookups. Collect first gathers the
 * controls by type, then splits their paths into shared nodes, folds away nodes that too few
 * lookups use, and finally sorts the rest so that a node stands before what hangs on it. Entries
 * refer to each other by field name, so these names must be unique across controls and nodes.
 */
#include "uitoolkit/tools/MarkedControls.h"

#include <map>
#include <set>

#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LineLayoutGroup.h"

namespace helvon {
namespace {

constexpr const char* kPanelRoot = "transform";
constexpr int NMinChildNode = 4;

class Collector {
public:
    std::vector<UIObjInfo> Collect(const SceneObject& panel) {
        AddControls<Image>(panel, "Image");
        AddControls<Text>(panel, "Text");
        AddControls<Button>(panel, "Button");
        // An object with several of these components gives one entry for each. For "_Close" with
        // an Image and a Button, the Image takes the plain name and the Button gets a number
        // added.
        AddControls<Toggle>(panel, "Toggle");
        AddControls<VerticalLayoutGroup>(panel, "LayoutGroup");
        AddControls<HorizontalLayoutGroup>(panel, "LayoutGroup");
        AddControls<GridLayoutGroup>(panel, "LayoutGroup");
        for (int i = 0; i < Count(controls_); ++i) SplitPath(controls_[i], i);

        std::vector<UIObjInfo> all = nodes_;
        all.insert(all.end(), controls_.begin(), controls_.end());
        // The loop runs over nodes_ while entries are erased from the copy in "all", so neither
        // the loop nor the name passed is disturbed.
        for (const UIObjInfo& node : nodes_) FoldIfSmall(all, node.stFieldName);
        std::vector<UIObjInfo> grouped;
        AddGroup(all, kPanelRoot, grouped);
        return grouped;
    }

private:
    template <class Control>
    void AddControls(const SceneObject& panel, const char* kind) {
        const size_t topLength = panel.GetTransform().Root().Name().size();
        const std::vector<Ref<Control>> found = panel.GetComponentsInChildren<Control>(Include::Inactive);
        for (int i = 0; i < Count(found); ++i) {
            const std::string& name = found[i]->Name();
            // The topmost object has no parent and so no path below the top, which the cut below
            // needs.
            if (!name.starts_with('_') || !found[i]->GetTransform().Parent()) continue;
            controls_.push_back(
                {found[i]->Path().substr(topLength + 1), FieldName(ReplaceAll(name, " ", "_"), i), kind, kPanelRoot});
        }
    }

    // A taken name gets the position added until it is free: "_Icon" at position 2 becomes
    // "_Icon2", then "_Icon22".
    std::string FieldName(std::string name, int position) {
        for (const char* unwanted : {" ", "(", ")", "（", "）"}) name = ReplaceAll(name, unwanted, "");
        while (!usedNames_.insert(name).second) name += std::to_string(position);
        return name;
    }

    // Makes a node of each step of the path but the last.
    void SplitPath(UIObjInfo& control, int position) {
        std::vector<std::string> steps = Split(control.stUIObjPath, '/');
        control.stUIObjPath = steps.back();
        steps.pop_back();
        for (const std::string& step : steps) {
            // Controls below the same object share its node. The key includes the root, so equal
            // names under different parents stay apart.
            const auto [node, isNew] = nodeNames_.try_emplace({control.stRootUIObjName, step});
            if (isNew) {
                node->second = FieldName(step, position);
                nodes_.push_back({step, node->second, "Transform", control.stRootUIObjName});
            }
            control.stRootUIObjName = node->second;
        }
    }

    // With three lookups on "Top", "_Ok" becomes "Top/_Ok" on the root of "Top", and the node
    // goes. With four, it stays.
    static void FoldIfSmall(std::vector<UIObjInfo>& all, const std::string& name) {
        const auto hangsOnIt = [&](const UIObjInfo& info) { return info.stRootUIObjName == name; };
        if (std::count_if(all.begin(), all.end(), hangsOnIt) >= NMinChildNode) return;
        const auto node =
            std::find_if(all.begin(), all.end(), [&](const UIObjInfo& info) { return info.stFieldName == name; });
        for (UIObjInfo& info : all) {
            if (!hangsOnIt(info)) continue;
            info.stRootUIObjName = node->stRootUIObjName;
            info.stUIObjPath = node->stUIObjPath + "/" + info.stUIObjPath;
        }
        all.erase(node);
    }

    // Goes depth first: each node is followed at once by all that hangs on it, before the next
    // entry of the same root.
    static void AddGroup(const std::vector<UIObjInfo>& all, const std::string& root, std::vector<UIObjInfo>& grouped) {
        for (const UIObjInfo& info : all) {
            if (info.stRootUIObjName != root) continue;
            grouped.push_back(info);
            if (info.IsNode()) AddGroup(all, info.stFieldName, grouped);
        }
    }

    std::vector<UIObjInfo> controls_;
    std::vector<UIObjInfo> nodes_;
    std::set<std::string> usedNames_{kPanelRoot};
    std::map<std::pair<std::string, std::string>, std::string> nodeNames_;  // By root and step.
};

}  // namespace

std::vector<UIObjInfo> FindMarkedControls(const SceneObject& panel) {
    return Collector().Collect(panel);
}

}  // namespace helvon
