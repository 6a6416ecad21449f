#pragma once

namespace Platform {

/// Fills the table of Java classes with those that the game calls. The bridge does so on first use.
void DefineJavaStandIns();

} // namespace Platform
