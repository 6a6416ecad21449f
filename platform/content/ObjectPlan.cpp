/*
 * Expands content nodes into trees of `ObjectPlan`, without making any scene object. `PlanObjects`
 * sorts out lists, conditions and repetitions and calls `PlanObject` for each object wanted; that
 * one first plans the template named by `use`, through `PlanUse`, and then has `Apply` lay the
 * node's own settings over it. `Apply` calls `PlanObjects` again for the children, so the
 * recursion carries a depth. `PlanScene` keeps each finished scene by name until
 * `ForgetScenePlans`.
 */
#include "platform/content/ObjectPlan.h"

#include "platform/base/Text.h"
#include "platform/content/Parameters.h"
#include "platform/content/Repetition.h"
#include "platform/content/Type.h"

namespace Platform {
namespace {

constexpr int MAX_DEPTH = 64;

void PlanObjects(const ContentNode& node, const Parameters& parameters, int depth, std::vector<ObjectPlan>& plans);
ObjectPlan PlanObject(const ContentNode& node, const Parameters& parameters, int depth);

bool IsTrue(const ContentNode& node)
{
    // A list or map counts as true, even an empty one. Scalars are compared as text, so "no" is
    // true as well.
    return node && !(node.IsScalar() && (node.Text().empty() || node.Text() == "false" || node.Text() == "0"));
}

ContentNode Merged(const ContentNode& under, const ContentNode& over)
{
    // Merges one level deep: {range: 5, colour: red} under {range: 8} gives {range: 8, colour:
    // red}, but a nested map is replaced whole.
    std::vector<ContentNode::Entry> entries(under.Entries().begin(), under.Entries().end());
    for (const ContentNode::Entry& entry : over.Entries()) {
        const auto same = std::ranges::find(entries, entry.first, &ContentNode::Entry::first);
        if (same != entries.end())
            *same = entry;
        else
            entries.push_back(entry);
    }
    return over.WithEntries(std::move(entries));
}

void ApplyComponent(ObjectPlan& plan, const std::string& key, const ContentNode& value)
{
    const auto part = std::ranges::find(plan.components, key, &ObjectPlan::Part::key);
    // Removing drops what earlier nodes gave, and does nothing when the key is not there. A later
    // node that names the key again starts a new part at the end.
    if (value.IsScalar() && value.Text() == "remove")
        std::erase_if(plan.components, [&](const ObjectPlan::Part& each) { return each.key == key; });
    else if (part == plan.components.end())
        plan.components.push_back({key, {value}});
    else if (part->layers.back().IsMap() && value.IsMap())
        part->layers.back() = Merged(part->layers.back(), value);
    else
        part->layers.push_back(value);
}

/// The nearest descendant of that name, or the one at that path from it.
ObjectPlan* FindInside(ObjectPlan& root, std::string_view path)
{
    const std::string_view name = path.substr(0, path.find('/'));
    std::vector<ObjectPlan*> candidates{&root};
    // Goes level by level, so a child wins over a grandchild of the same name. For "Arm/Hand" the
    // nearest "Arm" is final: if it holds no "Hand", no other "Arm" is tried.
    for (size_t i = 0; i < candidates.size(); ++i) {
        for (ObjectPlan& child : candidates[i]->children) {
            if (child.name == name)
                return name == path ? &child : FindInside(child, path.substr(name.size() + 1));
            candidates.push_back(&child);
        }
    }
    return nullptr;
}

void ApplySetting(ObjectPlan& plan, const std::string& key, const ContentNode& value)
{
    // A capital is enough to make a key a component, so "AudioSource#2" passes here without being
    // a type's name. An unknown type is reported only when the component is created.
    if (std::isupper(static_cast<unsigned char>(key[0])) || Types::Find(key))
        ApplyComponent(plan, key, value);
    else if (key == "name")
        value.ReadInto(Ref::To(plan.name));
    else if (key == "tag")
        value.ReadInto(Ref::To(plan.tag));
    else if (key == "layer")
        value.ReadInto(Ref::To(plan.layer));
    else if (key == "active")
        value.ReadInto(Ref::To(plan.isActive));
    else if (key == "position")
        value.ReadInto(Ref::To(plan.position));
    else if (key == "rotation")
        value.ReadInto(Ref::To(plan.rotation));
    else if (key == "scale")
        value.ReadInto(Ref::To(plan.scale));
    else
        value.Fail(fmt::format("an object has no '{}'", key));
}

/// Lays a node over what the plan has so far.
void Apply(ObjectPlan& plan, const ContentNode& node, const Parameters& parameters, int depth)
{
    static const std::set<std::string_view> STRUCTURE{"use", "with",   "params", "repeat",
                                                      "if",  "unless", "set",    "children"};
    // The key takes parameters as well as the value. It travels in a copy of the value node, so
    // that it has a place to report.
    for (const auto& [key, value] : node.Entries())
        if (!STRUCTURE.contains(key))
            ApplySetting(plan, parameters.Substitute(value.WithText(key)).Text(), parameters.Substitute(value));

    // Comes before the node's own children are planned, so a path here finds the objects that the
    // template brought, not those under this node's `children`.
    for (const auto& [path, change] : node["set"].Entries()) {
        ObjectPlan* inner = FindInside(plan, parameters.Substitute(change.WithText(path)).Text());
        if (!inner)
            change.Fail(fmt::format("there is no '{}' inside '{}'", path, plan.name));
        Apply(*inner, change, parameters, depth);
    }
    PlanObjects(node["children"], parameters, depth + 1, plan.children);
}

ObjectPlan PlanUse(const ContentNode& file, std::string_view path, const ContentNode& with, const ContentNode& user,
                   int depth)
{
    ObjectPlan plan = PlanObject(file, Parameters::ForUse(file["params"], with, user), depth + 1);
    // A template that uses another already has the inner file in this list, so the order runs from
    // the innermost out.
    plan.files.push_back(file.FileName());
    // "props/Shop#Door" gives "Door"; with neither sign, npos + 1 is 0 and the whole path is the
    // name. This replaces a name taken from an inner template, and the user's node can still set
    // another afterwards.
    if (!file["name"])
        plan.name = path.substr(path.find_last_of("/#") + 1);
    return plan;
}

ObjectPlan PlanObject(const ContentNode& node, const Parameters& parameters, int depth)
{
    // A level of children and a use of a template each add to the depth, so endless recursion ends
    // here instead of exhausting the stack.
    if (depth > MAX_DEPTH)
        node.Fail("a template uses itself");
    ObjectPlan plan{.name = "Object"};
    if (const ContentNode use = parameters.Substitute(node["use"])) {
        const ContentNode file = ContentNode::Load(use.Text());
        if (!file)
            use.Fail(fmt::format("there is no template '{}'", use.Text()));
        plan = PlanUse(file, use.Text(), parameters.Substitute(node["with"], Parameters::EUnknown::KEEP), use, depth);
    }
    Apply(plan, node, parameters, depth);
    return plan;
}

bool IsWanted(const ContentNode& node, const Parameters& parameters)
{
    // An `if` left out means wanted, but one whose parameter comes out as "0" does not.
    return (!node["if"] || IsTrue(parameters.Substitute(node["if"]))) && !IsTrue(parameters.Substitute(node["unless"]));
}

/// The node is an object, a list of them, or a parameter that stands for either.
void PlanObjects(const ContentNode& node, const Parameters& parameters, int depth, std::vector<ObjectPlan>& plans)
{
    if (node.IsScalar()) {
        const ContentNode given = parameters.Substitute(node);
        if (given.IsScalar())
            given.Fail("expected an object");
        PlanObjects(given, parameters, depth, plans);
    } else if (!node.IsMap()) {
        for (const ContentNode& item : node.Items())
            PlanObjects(item, parameters, depth, plans);
    } else if (node["repeat"]) {
        for (const Repetition& each : Repetition::Read(parameters.Substitute(node["repeat"]), parameters)) {
            // Tested with the repetition's own parameters, so a condition can leave out single
            // ones.
            if (!IsWanted(node, each.parameters))
                continue;
            ObjectPlan& plan = plans.emplace_back(PlanObject(node, each.parameters, depth));
            // The offset adds to the written position: 1 with an offset of 2 gives 3. The turn
            // stands in front of the object's own rotation, so it is about the parent's axis, and
            // it does not swing the position.
            plan.position += each.offset;
            plan.rotation = Math::Euler(0, each.turn, 0) * plan.rotation;
            plan.scale *= each.scale;
        }
    } else if (IsWanted(node, parameters)) {
        plans.push_back(PlanObject(node, parameters, depth));
    }
}

std::map<std::string, std::vector<ObjectPlan>>& PlannedScenes()
{
    // Never freed, so no plan is destroyed at exit. A map keeps its elements in place, so a
    // reference returned for one scene stays valid while others are planned.
    static auto& planned = *new std::map<std::string, std::vector<ObjectPlan>>;
    return planned;
}

} // namespace

const std::vector<ObjectPlan>& PlanScene(const std::string& name)
{
    std::map<std::string, std::vector<ObjectPlan>>& planned = PlannedScenes();
    if (const auto found = planned.find(name); found != planned.end())
        return found->second;

    const ContentNode file = ContentNode::Load("scenes/" + name);
    if (!file)
        throw ContentError("scenes/" + name + ".yaml: there is no such scene");
    std::vector<ObjectPlan> plans;
    // Planned aside and stored only when complete: after a fault there is no entry, and the next
    // call tries again.
    PlanObjects(file, {}, 0, plans);
    return planned[name] = std::move(plans);
}

void ForgetScenePlans()
{
    PlannedScenes().clear();
}

ObjectPlan PlanTemplate(const ContentNode& file, std::string_view path)
{
    return PlanUse(file, path, {}, file, 0);
}

} // namespace Platform
