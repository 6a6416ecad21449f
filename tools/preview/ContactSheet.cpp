/*
 * Draws many models into one picture, each in its own cell of a grid, and prints a line about
 * each. DrawContactSheet expands the paths into model names, sizes the grid and the screen, and
 * then has DrawCell build a small scene, photograph it and clear it away. The screen keeps the
 * cell's size throughout, so a screenshot fits its place without scaling. A model with faulty
 * content leaves its cell white and adds one to the caller's count, which is not reset here.
 */
#include "tools/preview/ContactSheet.h"

#include "platform/content/ContentPack.h"
#include "platform/content/Resources.h"
#include "platform/render/Model.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"

namespace Preview {

namespace {

constexpr int WIDEST_SHEET = 1600;
constexpr int LARGEST_CELL = 520;
constexpr int GAP = 4;

std::vector<std::string> ListModels(const std::vector<std::string>& paths)
{
    std::vector<std::string> models;
    for (const std::string& path : paths) {
        std::vector<std::string> files = ContentPack::List(path);
        std::erase(files, "models/palette.yaml");
        // A path that lists no files is taken as the name of a model. The cut below leaves it
        // whole if it has no ".yaml", as rfind then gives npos.
        if (files.empty())
            files.push_back(path);
        for (const std::string& file : files)
            models.push_back(file.substr(0, file.rfind(".yaml")));
    }
    return models;
}

Owned<Texture> DrawCell(Handle<ModelAsset> asset, const Viewpoint& viewpoint)
{
    const auto subject = SceneObject::Create("Subject");
    subject->AddComponent<Model>()->SetModel(asset);
    // Lit from the front, as the nose is turned to the camera.
    subject->SetRotation(Math::Euler(0, 180, 0));
    // Measured after the turn, since the floor and the camera are both placed by these bounds.
    const Bounds bounds = BoundsOf(*subject);
    const Handle<SceneObject> floor = AddFloor(bounds);
    const Handle<Camera> camera = AimCamera(viewpoint, bounds);

    camera->background = Color::FromRgb(0xC4DACA);

    Owned<Texture> cell = Renderer::Screenshot();
    // The portrait is a square a quarter as wide as the cell: 99 pixels in a cell of 396. It is
    // laid over the corner at the origin and hides what was drawn there.
    Texture portrait(cell->Width() / 4, cell->Width() / 4, Color::FromRgb(0xFFF9EC));
    asset->PaintPortrait(portrait);
    cell->Blit(portrait, {0, 0, portrait.Width(), portrait.Height()});
    // Removed at once, or this model, floor and camera would still be there when the next cell is
    // drawn.
    for (const Handle<SceneObject>& object : {subject, floor, Handle(&camera->Owner())})
        DestroyNow(object);
    return cell;
}

} // namespace

Handle<Texture> DrawContactSheet(const std::vector<std::string>& paths, const Viewpoint& viewpoint, int& faults)
{
    const std::vector<std::string> models = ListModels(paths);
    const int count = static_cast<int>(models.size());
    // Ten models give 4 columns, 3 rows and a pitch of 400, so each cell is 396 pixels wide. With
    // four models the pitch would be 800, and the largest cell limits it to 520.
    const int columns = Math::CeilToInt(std::sqrt(count));
    const int rows = (count + columns - 1) / columns;
    const int pitch = std::min(WIDEST_SHEET / columns, LARGEST_CELL);
    Screen::SetSize(pitch - GAP, pitch - GAP);

    const auto sheet = Asset::Create<Texture>(columns * pitch, rows * pitch, Color::White);
    for (int i = 0; i < count; ++i) {
        fmt::print("row {} column {}: {}: ", i / columns + 1, i % columns + 1, models[i]);
        try {
            const auto asset = Resources::Load<ModelAsset>(models[i]);
            if (!asset)
                throw ContentError("there is no such model");
            const Vec3 size = asset->LocalBounds().size;
            fmt::print("{} triangles, {} parts, {:.1f} x {:.1f} x {:.1f}\n", asset->TriangleCount(),
                       asset->Parts().size(), size.x, size.y, size.z);
            // Rows are counted down from the top while y grows upwards: with 3 rows, the first
            // lands at twice the pitch and the last at 0.
            sheet->Blit(*DrawCell(asset, viewpoint),
                        {i % columns * pitch, (rows - 1 - i / columns) * pitch, pitch - GAP, pitch - GAP});
        } catch (const ContentError& error) {
            // Ends the line begun above with the model's name. Only content errors are caught, so
            // any other exception stops the whole sheet.
            fmt::print("FAULT: {}\n", error.what());
            ++faults;
        }
    }
    return sheet;
}

} // namespace Preview
