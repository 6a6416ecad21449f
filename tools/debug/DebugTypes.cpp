/*
 * Makes the debug components known by type, defines the shader for debug drawing and installs the
 * menu's built-in pages.
 */
#include "tools/debug/DebugTypes.h"

#include "platform/render/Material.h"
#include "tools/debug/drawing/DebugDraw.h"
#include "tools/debug/drawing/DebugFloatingText.h"
#include "tools/debug/expose/DefaultExposeScreen.h"
#include "tools/debug/log/DebugLogSerializer.h"
#include "tools/debug/pages/BuiltInPages.h"
#include "tools/debug/profiling/DebugFPSDisplay.h"
#include "tools/debug/profiling/DebugProfilerBase.h"
#include "tools/debug/workbench/MarketingCheats.h"
#include "tools/debug/workbench/Test.h"
#include "tools/debug/workbench/TestBehaviour.h"

namespace Velmor {

void RegisterDebugTypes()
{
    // Scenes can name these components and set their fields once they are registered, so this has
    // to run before such a scene is loaded.
    Types::Register<DebugFloatingText, DebugFPSDisplay, DebugLogSerializer, DebugProfilerBase, DefaultExposeScreen,
                    ExposeScreenEntryUI, MarketingCheats, Test, TestBehaviour>();
    Shader::Define(std::string(DebugDraw::SHADER_NAME), EShading::UNLIT);
    InstallBuiltInPages();
}

} // namespace Velmor
