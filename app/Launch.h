#pragma once

#include "app/Options.h"

#include <functional>

/// The steps from an empty process to the boot scene. Each throws, with one line, when the run cannot go on.
namespace Velmor::Launch {

/// Registers the types and applies the options. The save is not touched.
void Configure(const Options& options);

/// Opens the save, runs the load hooks and loads the boot scene. The first frame comes next.
void Boot();

/// Runs a program's body. What it throws becomes one line on the terminal, and the status 1.
int Reporting(std::string_view program, const std::function<int()>& body);

} // namespace Velmor::Launch
