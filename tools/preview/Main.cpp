/*
 * Turns command-line arguments into one PNG, either a contact sheet of models or a picture of a
 * single scene or template. The arguments fill an Options, Run settles the viewpoint defaults that
 * depend on the subject, and then DrawContactSheet or DrawPlace makes the picture. Once the
 * arguments are parsed, the exit status is 0 only when nothing threw and no model was faulty.
 */
#include "app/Types.h"
#include "platform/base/Files.h"
#include "platform/content/ContentPack.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/Application.h"
#include "tools/preview/ContactSheet.h"

#include <CLI/CLI.hpp>

using namespace Preview;

namespace {

struct Options {
    std::vector<std::string> models;
    std::string scene;
    std::string templatePath;
    std::string content;
    std::string output = "preview.png";
    std::array<int, 2> size{1280, 960};
    std::vector<float> target;
    // Both angles stay optional, apart from the viewpoint, so that Run can tell an omitted angle
    // from a given 0 and pick a default by subject: 40 and 32 for a sheet, 0 and 45 for a place.
    std::optional<float> yaw;
    std::optional<float> pitch;
    Viewpoint viewpoint;
    bool showAll = false;
};

void Declare(CLI::App& program, Options& options)
{
    // Exactly one of the three must be given, so later code tells the subject by which of them is
    // not empty.
    CLI::App* subject = program.add_option_group("subject")->require_option(1);
    subject->add_option("models", options.models, "Models, or folders of them, for a contact sheet: models/fish");
    subject->add_option("--scene", options.scene, "A scene's name");
    subject->add_option("--template", options.templatePath, "A template's path");
    program.add_option("-o,--output", options.output, "The PNG file to write");
    program.add_option("--content", options.content, "The content pack");
    program.add_option("--size", options.size, "Of a scene's or template's picture: WxH")->delimiter('x');
    program.add_option("--at", options.target, "The point to look at: X,Y,Z")->delimiter(',')->expected(3);
    program.add_option("--distance", options.viewpoint.distance, "From that point");
    program.add_option("--yaw", options.yaw, "Degrees; 0 looks along +z");
    program.add_option("--pitch", options.pitch, "Degrees downwards");
    program.add_option("--fov", options.viewpoint.fieldOfView, "The vertical field of view");
    program.add_flag("--all", options.showAll, "Show inactive objects too");
}

void DrawPlace(const Options& options)
{
    Screen::SetSize(options.size[0], options.size[1]);
    const bool isScene = !options.scene.empty();
    // Measured before the floor exists, so the camera is fitted to the subject alone.
    const Bounds bounds = BoundsOf(
        *(isScene ? StageScene(options.scene, options.showAll) : StageTemplate(options.templatePath, options.showAll)));
    if (!isScene)
        AddFloor(bounds);
    AimCamera(options.viewpoint, bounds);
    Renderer::SaveScreenshot(options.output);
    fmt::print("{} triangles in {} draw calls\n", Renderer::Statistics().triangles, Renderer::Statistics().drawCalls);
}

int Run(Options options)
{
    if (!options.content.empty())
        ContentPack::SetRoot(options.content);
    Velmor::RegisterAllTypes();

    const bool isSheet = !options.models.empty();
    options.viewpoint.yaw = options.yaw.value_or(isSheet ? 40 : 0);
    options.viewpoint.pitch = options.pitch.value_or(isSheet ? 32 : 45);
    // Holds either nothing or three numbers, because the option expects exactly three.
    if (!options.target.empty())
        options.viewpoint.target = Vec3(options.target[0], options.target[1], options.target[2]);

    int faults = 0;
    if (isSheet)
        Files::Write(options.output, DrawContactSheet(options.models, options.viewpoint, faults)->EncodePng());
    else
        DrawPlace(options);
    // A sheet with faulty models has still been written by now; only the status reports them.
    return faults == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App program("Draws models, a template or a scene of the content pack into a picture.");
    Declare(program, options);
    CLI11_PARSE(program, argc, argv);

    // Stays 1 if Run throws, so the failure reaches the caller after Quit has run.
    int status = 1;
    try {
        status = Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    Application::Quit();
    return status;
}
