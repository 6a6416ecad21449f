#pragma once

#include "engine/lifecycle/expose/ExposeUI.h"

/// Draws an object's exposed members as editable fields, inside an open flow area of the immediate-mode UI.
namespace BrellowEngine::ExposeIMGUI {

void BuildObjectUI(Expose::Kind kind, const std::string& rootObjectName, Boxed rootObject, int maxDepth);

template <class ExposeAttributeT>
void BuildObjectUI(const std::string& rootObjectName, Boxed rootObject, int maxDepth = ExposeUI::DEFAULT_MAX_DEPTH)
{
    BuildObjectUI(Expose::KindOf<ExposeAttributeT>, rootObjectName, rootObject, maxDepth);
}

void DefaultValueFieldDrawer(const std::string& rootObjectName, const ExposeUI::ObjectData& currFieldData);

} // namespace BrellowEngine::ExposeIMGUI
