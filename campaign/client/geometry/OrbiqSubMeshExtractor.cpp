/*
 * Splits a renderer's mesh into new objects by material and, if asked, further into connected
 * parts. ExtractSubMeshes finds the renderer through CanExtract, reads the vertices once, sorts
 * the materials into chosen and not chosen, and has CreateChild make each result. CreateChild
 * copies the vertices that its triangles use and renumbers the indices to match. The steps after
 * CanExtract use _meshRenderer and its mesh without a test, so they depend on that check having
 * passed.
 */
#include "campaign/client/geometry/OrbiqSubMeshExtractor.h"

#include "campaign/client/Arguments.h"
#include "campaign/client/geometry/MeshUtils.h"
#include "platform/base/Text.h"

namespace VantrixOrbiqSDK {
namespace {

using Triangle = std::array<int, 3>;

/// Finds the groups of triangles that hang together by shared vertex indices. A repeated triangle is listed once.
class ConnectedGroups {
public:
    explicit ConnectedGroups(const std::vector<int>& indices)
    {
        std::set<Triangle> known;
        // Written as a sum so that a list of fewer than three indices cannot wrap round; one or
        // two left over at the end are ignored.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Triangle triangle{indices[i], indices[i + 1], indices[i + 2]};
            // Only the same indices in the same order count as a repeat: 0, 1, 2 and 1, 2, 0 are
            // both kept.
            if (!known.insert(triangle).second)
                continue;
            for (const int vertex : triangle)
                _waitingByVertex[vertex].insert(_triangles.size());
            _triangles.push_back(triangle);
        }
    }

    /// No triangles give one empty group.
    std::vector<std::vector<int>> Take()
    {
        std::vector<std::vector<int>> groups;
        // Growing a group takes everything that can be reached from its start, so a triangle
        // already taken finds nothing waiting at its vertices and starts no second group.
        // Triangles (0,1,2), (2,3,4) and (5,6,7) give 0, 1, 2, 2, 3, 4 and then 5, 6, 7.
        for (size_t start = 0; start < _triangles.size(); ++start)
            if (FirstWaitingNeighbour(start))
                groups.push_back(GrowFrom(start));
        // Because of this, a chosen material whose sub-mesh is empty still gets a child object,
        // with the number 0 in its name.
        groups.resize(std::max<size_t>(groups.size(), 1));
        return groups;
    }

private:
    /// A waiting triangle is its own neighbour.
    std::optional<size_t> FirstWaitingNeighbour(size_t triangle) const
    {
        std::optional<size_t> first;
        // The lowest number among the three vertices wins, so the order of the output follows from
        // the input alone.
        for (const int vertex : _triangles[triangle])
            if (const std::set<size_t>& waiting = _waitingByVertex.at(vertex); !waiting.empty())
                first = std::min(first.value_or(SIZE_MAX), *waiting.begin());
        return first;
    }

    /// Depth first, on a stack of its own: a strip is as deep as it is long.
    std::vector<int> GrowFrom(size_t start)
    {
        std::vector<int> group;
        for (std::vector<size_t> path{start}; !path.empty();) {
            const std::optional<size_t> next = FirstWaitingNeighbour(path.back());
            // Nothing is left to take around this triangle, so the search steps back to the one
            // before it.
            if (!next) {
                path.pop_back();
                continue;
            }
            for (const int vertex : _triangles[*next]) {
                group.push_back(vertex);
                // A triangle leaves the sets of all its vertices together, so it waits at each of
                // them or at none. If it stayed in one, it would be added to a group again.
                // Erasing twice for a repeated vertex does no harm.
                _waitingByVertex[vertex].erase(*next);
            }
            path.push_back(*next);
        }
        return group;
    }

    std::vector<Triangle> _triangles;
    std::unordered_map<int, std::set<size_t>> _waitingByVertex;
};

template <class T>
void AppendIfPresent(std::vector<T>& target, const std::vector<T>& source, int index)
{
    // An attribute that the source lacks stays an empty list here too, while those it has in full
    // grow together, so one index fits them all.
    if (index >= 0 && index < std::ssize(source))
        target.push_back(source[index]);
}

bool Refuse(std::string_view reason)
{
    Log::Error(reason);
    return false;
}

} // namespace

void OrbiqSubMeshExtractor::VertexData::ReadFromMesh(Handle<Mesh> mesh)
{
    const MeshData& data = MeshUtils::RequireReadable(mesh);
    Vertices = data.positions;
    Normals = data.normals;
    Tangents = data.tangents;
    Colors = data.colors;
    BoneWeights = data.boneWeights;
    // Keeps x and y of each coordinate; writing back through SetMeshUVs fills the other two with
    // 0.
    for (size_t channel = 0; channel < UVs.size(); ++channel)
        UVs[channel].assign(data.uvs[channel].begin(), data.uvs[channel].end());
}

void OrbiqSubMeshExtractor::VertexData::WriteToMesh(Handle<Mesh> mesh) const
{
    MeshUtils::SetMeshUVs(mesh, UVs);
    MeshData& data = mesh->Edit();
    data.positions = Vertices;
    data.normals = Normals;
    data.tangents = Tangents;
    data.colors = Colors;
    data.boneWeights = BoneWeights;
}

void OrbiqSubMeshExtractor::VertexData::Add(const VertexData& source, int sourceIndex)
{
    AppendIfPresent(Vertices, source.Vertices, sourceIndex);
    AppendIfPresent(Normals, source.Normals, sourceIndex);
    AppendIfPresent(Tangents, source.Tangents, sourceIndex);
    AppendIfPresent(Colors, source.Colors, sourceIndex);
    AppendIfPresent(BoneWeights, source.BoneWeights, sourceIndex);
    for (size_t channel = 0; channel < UVs.size(); ++channel)
        AppendIfPresent(UVs[channel], source.UVs[channel], sourceIndex);
}

void OrbiqSubMeshExtractor::Describe(Type<OrbiqSubMeshExtractor>& type)
{
    type.Field("Flags", &OrbiqSubMeshExtractor::Flags);
    type.Field("MaterialFlags", &OrbiqSubMeshExtractor::MaterialFlags);
}

void OrbiqSubMeshExtractor::ExtractSubMeshes(std::vector<ExtractSubMeshResult>& outResults)
{
    if (!CanExtract())
        return;
    VertexData source;
    source.ReadFromMesh(_meshRenderer->GetMesh());

    std::vector<int> separate, combined;
    // MaterialFlags has a bit for the first 32 materials, and a shift by 32 or more would be
    // undefined, so later ones go to the combined object. With four materials and flags 5, 0 and 2
    // are separate, 1 and 3 combined.
    for (int i = 0; i < std::ssize(_meshRenderer->Materials()); ++i)
        (i < 32 && (MaterialFlags >> i & 1) ? separate : combined).push_back(i);

    // The combined object comes first in the results, and is left out when every material was
    // chosen.
    if (!combined.empty())
        outResults.push_back(ExtractCombined(source, combined));
    for (const int materialIndex : separate) {
        if (HasAnyFlag(Flags, ExtractSubMeshFlags::RequireConnectedTriangleGroups))
            ExtractConnectedParts(source, materialIndex, outResults);
        else
            outResults.push_back(ExtractCombined(source, {materialIndex}));
    }
    // The new objects draw in its place; left on, the mesh would be drawn twice.
    _meshRenderer->SetEnabled(false);
}

bool OrbiqSubMeshExtractor::CanExtract()
{
    // The renderer is kept between calls and looked up again only while the handle is empty.
    if (!_meshRenderer)
        _meshRenderer = GetComponent<MeshRenderer>();
    if (!_meshRenderer)
        return Refuse("Missing MeshRenderer.");
    if (_meshRenderer->Materials().empty())
        return Refuse("Missing Materials.");
    return _meshRenderer->GetMesh() || Refuse("Missing Mesh.");
}

OrbiqSubMeshExtractor::ExtractSubMeshResult
OrbiqSubMeshExtractor::ExtractCombined(const VertexData& source, const std::vector<int>& materialIndices) const
{
    const Mesh& mesh = *_meshRenderer->GetMesh();
    std::vector<std::vector<int>> subMeshes;
    std::vector<Handle<Material>> materials;
    std::vector<std::string> names;
    for (const int index : materialIndices) {
        // The indices come in ascending order, so those without a sub-mesh are the last, and the
        // others keep sub-mesh k beside material k. With two sub-meshes and the indices 1, 2, 3,
        // the child gets one sub-mesh and three materials.
        if (index < mesh.SubMeshCount())
            subMeshes.push_back(mesh.Data().subMeshes[index]);
        else
            Log::Warning("Material index {0} out of bounds.", index);
        materials.push_back(_meshRenderer->Materials()[index]);
        names.push_back(materials.back() ? materials.back()->Name() : "");
    }
    const std::string name = fmt::format("{}_{}_SubMesh", Name(), Text::Join(names, "_"));
    return CreateChild(name, source, std::move(subMeshes), std::move(materials));
}

void OrbiqSubMeshExtractor::ExtractConnectedParts(const VertexData& source, int materialIndex,
                                                  std::vector<ExtractSubMeshResult>& outResults) const
{
    const Mesh& mesh = *_meshRenderer->GetMesh();
    const Handle<Material> material = _meshRenderer->Materials()[materialIndex];
    // The index comes from counting the materials, and the mesh may have fewer sub-meshes than
    // that. An error here adds no result, and the caller goes on with its next material.
    if (materialIndex >= mesh.SubMeshCount())
        return Log::Error("Material index {0} out of bounds.", materialIndex);
    if (!material)
        return Log::Error("Material at index {0} is null.", materialIndex);

    const auto groups = ConnectedGroups(mesh.Data().subMeshes[materialIndex]).Take();
    for (size_t i = 0; i < groups.size(); ++i) {
        const std::string name = fmt::format("{0}_{1}_SubMesh_{2}", Name(), material->Name(), i);
        outResults.push_back(CreateChild(name, source, {groups[i]}, {material}));
    }
}

OrbiqSubMeshExtractor::ExtractSubMeshResult
OrbiqSubMeshExtractor::CreateChild(const std::string& name, const VertexData& source,
                                   std::vector<std::vector<int>> subMeshes,
                                   std::vector<Handle<Material>> materials) const
{
    VertexData used;
    std::unordered_map<int, int> newIndices;
    // Rewrites the indices in place. The map is shared by all the sub-meshes, so a vertex that two
    // of them use is copied once.
    for (int& index : subMeshes | std::views::join) {
        // The count before the copy is the place the new vertex will take, so the indices 7, 9, 7
        // become 0, 1, 0.
        const auto [entry, isNew] = newIndices.try_emplace(index, static_cast<int>(used.Vertices.size()));
        if (isNew)
            used.Add(source, index);
        index = entry->second;
    }
    const auto mesh = Asset::Create<Mesh>(MeshData{.subMeshes = std::move(subMeshes)});
    mesh->SetName(name);
    used.WriteToMesh(mesh);

    const Handle<SceneObject> child = SceneObject::Create(name, &Owner());
    const auto renderer = child->AddComponent<MeshRenderer>();
    renderer->SetMaterials(std::move(materials));
    renderer->SetMesh(mesh);
    return {mesh, child};
}

} // namespace VantrixOrbiqSDK
