/*
 * Turns plans into scene objects in two passes: `Create` makes all the objects and their
 * components, and then `ReadFields` fills the fields, so that a reference can name an object that
 * comes later. Reading a field can come back into this code through `FindReferenced` and
 * `GiveToObjectBeingRead`, which reach the running reader by way of `currentReader`. Readers nest
 * like a stack, each putting the outer one back as it ends. Assets made for an object's fields are
 * held in `madeAssets` and dropped at the first build after that object has gone.
 */
#include "platform/content/ObjectReader.h"

#include "platform/content/Overrides.h"
#include "platform/scene/TreeBuilder.h"

namespace Platform {
namespace {

class ObjectReader;
// Null outside a build, and set to null by `NoObjectBeingRead`; lookups then find nothing and
// assets get no owner.
ObjectReader* currentReader = nullptr;

/// What content made for the fields of one object alone.
struct MadeAssets {
    Handle<SceneObject> object;
    std::vector<Owned<Asset>> assets;
};
// Never destroyed: the last assets go with everything else as the process ends.
auto& madeAssets = *new std::vector<MadeAssets>;

/// Those of objects that have gone are destroyed too.
void ForgetTheGone()
{
    std::erase_if(madeAssets, [](const MadeAssets& made) { return !made.object; });
}

class ObjectReader {
public:
    // A field may name a template, which is then read by another reader in the middle of this one's work.
    ObjectReader() : _outer(std::exchange(currentReader, this)) {}
    ~ObjectReader() { currentReader = _outer; }

    void Create(const ObjectPlan& plan, SceneObject* parent)
    {
        SceneObject& object = TreeBuilder::AddObject(plan.name, parent);
        // Noted before components and children are made, so that `BuildObjects` can destroy a tree
        // that fails halfway.
        if (!parent)
            roots.push_back(&object);
        // Plans and parts are kept as pointers, so the caller's plans must stay in place until the
        // reader is done.
        _plans[&object] = &plan;
        TreeBuilder::SetActive(object, plan.isActive);
        object.SetTag(plan.tag);
        object.SetLayer(plan.layer);
        object.SetLocalPosition(plan.position);
        object.SetLocalRotation(plan.rotation);
        object.SetLocalScale(plan.scale);
        for (const ObjectPlan::Part& part : plan.components)
            _parts.emplace_back(&CreateComponent(object, part), &part);
        for (const ObjectPlan& child : plan.children)
            Create(child, &object);
    }

    void ReadFields()
    {
        for (const auto& [component, part] : _parts) {
            _reading = &component->Owner();
            for (const ContentNode& layer : part->layers)
                ReadComponent(*component, layer);
            // When all its layers are null, a component has no settings to read, and the overrides
            // are applied here directly.
            if (std::ranges::none_of(part->layers, &ContentNode::operator bool))
                Overrides::Apply(Ref::ToObject(*component));
            NoteWhereWritten(*component, *part);
        }
    }

    SceneObject* Find(std::string_view path, const ContentNode& place,
                      const std::function<bool(SceneObject&)>& accept) const
    {
        // Such a path is followed from the object being read alone, with no second try further
        // out.
        if (path.empty() || path.starts_with('.')) {
            SceneObject* found = _reading->Find(path).Get();
            return found && accept(*found) ? found : nullptr;
        }
        // Widens the search one parent at a time, so the nearest match wins. A template's root is
        // itself searched before the file test below ends the walk.
        for (SceneObject* around = _reading; around; around = around->Parent().Get()) {
            if (SceneObject* found = FindBelow({around}, path, accept))
                return found;
            if (std::ranges::count(_plans.at(around)->files, place.FileName()) > 0)
                return nullptr;
        }
        // Reached by names that no enclosing template holds back: the object's own tree has had
        // its turn, and now the other roots are searched too.
        return FindBelow(roots, path, accept);
    }

    SceneObject* Reading() const { return _reading; }

    std::vector<SceneObject*> roots;

private:
    static Component& CreateComponent(SceneObject& object, const ObjectPlan::Part& part)
    {
        const std::string name = part.key.substr(0, part.key.find('#'));
        const TypeInfo* type = Types::Find(name);
        if (!type)
            part.layers.front().Fail(fmt::format("unknown type '{}'", name));
        // `AddComponent` is told no place in a file, so its refusal is thrown again as a fault at
        // the node that brought the component in.
        try {
            return TreeBuilder::AddComponent(object, *type);
        } catch (const std::logic_error& error) {
            part.layers.front().Fail(error.what());
        }
    }

    /// The first layer is the one that brings the component in.
    static void NoteWhereWritten(Component& component, const ObjectPlan::Part& part)
    {
        Ref record = Ref::ToObject(component);
        // Climbs to the nearest base that can keep the place. `toBase` moves the address along,
        // since a base part need not begin where the whole object does.
        while (!record.Type().writtenAt && record.Type().base)
            record = {record.Type().toBase(record.Address()), *record.Type().base};
        const auto written = std::ranges::find_if(part.layers, &ContentNode::operator bool);
        if (record.Type().writtenAt && written != part.layers.end())
            record.Type().writtenAt(record.Address(), written->Where());
    }

    static void ReadComponent(Component& component, ContentNode node)
    {
        // `enabled` is set through the component itself, so it is taken out before the rest is
        // read as fields.
        if (node.IsMap() && node["enabled"]) {
            component.SetEnabled(node["enabled"].As<bool>());
            std::vector<ContentNode::Entry> rest(node.Entries().begin(), node.Entries().end());
            std::erase_if(rest, [](const ContentNode::Entry& entry) { return entry.first == "enabled"; });
            node = node.WithEntries(std::move(rest));
        }
        node.ReadInto(Ref::ToObject(component));
    }

    static SceneObject* FindBelow(std::vector<SceneObject*> candidates, std::string_view path,
                                  const std::function<bool(SceneObject&)>& accept)
    {
        const std::string_view name = path.substr(0, path.find('/'));
        // Uses an index because the vector grows during the walk. A match that lacks the rest of
        // the path, or is not accepted, does not end the search: for "Arm/Hand" a second "Arm" is
        // tried.
        for (size_t i = 0; i < candidates.size(); ++i) {
            SceneObject& object = *candidates[i];
            if (object.Name() == name)
                if (SceneObject* found = object.Find(path.substr(name.size())).Get(); found && accept(*found))
                    return found;
            for (int child = 0; child < object.ChildCount(); ++child)
                candidates.push_back(&object.Child(child));
        }
        return nullptr;
    }

    ObjectReader* _outer;
    std::unordered_map<const SceneObject*, const ObjectPlan*> _plans;
    std::vector<std::pair<Component*, const ObjectPlan::Part*>> _parts;
    // Null until `ReadFields` starts, so an asset made while `onCreated` runs gets no owner.
    SceneObject* _reading = nullptr;
};

} // namespace

std::vector<SceneObject*> BuildObjects(std::span<const ObjectPlan> plans,
                                       const std::function<void(SceneObject&)>& onCreated)
{
    ForgetTheGone();
    ObjectReader reader;
    try {
        for (const ObjectPlan& plan : plans) {
            reader.Create(plan, nullptr);
            if (onCreated)
                onCreated(*reader.roots.back());
        }
        reader.ReadFields();
    } catch (...) {
        for (SceneObject* root : reader.roots)
            DestroyNow(root);
        throw;
    }
    return reader.roots;
}

SceneObject* FindReferenced(std::string_view path, const ContentNode& place,
                            const std::function<bool(SceneObject&)>& accept)
{
    return currentReader ? currentReader->Find(path, place, accept) : nullptr;
}

void GiveToObjectBeingRead(Handle<Asset> asset)
{
    SceneObject* const object = currentReader ? currentReader->Reading() : nullptr;
    if (!object)
        return;
    // Compares with the last entry alone. A nested build can leave one object with several
    // entries, and each goes when the object does.
    if (madeAssets.empty() || madeAssets.back().object != Handle<SceneObject>(object))
        madeAssets.push_back({object, {}});
    madeAssets.back().assets.emplace_back(asset);
}

NoObjectBeingRead::NoObjectBeingRead() : _reader(std::exchange(currentReader, nullptr)) {}

NoObjectBeingRead::~NoObjectBeingRead()
{
    // The header holds a void pointer because the class is local to this file. These guards must
    // end in the reverse order of their making, or the wrong reader would be put back.
    currentReader = static_cast<ObjectReader*>(_reader);
}

} // namespace Platform
