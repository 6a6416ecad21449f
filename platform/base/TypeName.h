#pragma once

#include <string>
#include <typeinfo>

namespace Platform {

/// A type's name without namespaces or enclosing classes: "ParkManager".
std::string TypeName(const std::type_info& type);

/// A type's name with its scopes, joined by full stops: "Velmor.ParkManager".
std::string FullTypeName(const std::type_info& type);

} // namespace Platform
