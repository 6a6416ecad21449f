/*
 * Declares the one call that sets up rendering's types and frame-loop systems.
 */
#pragma once

namespace Platform {

void RegisterRenderTypes();

}
