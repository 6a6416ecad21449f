#pragma once

#include "engine/core/Prelude.h"
#include "platform/base/Json.h"

namespace BrellowEngine {

/// A tree of texts, each given in several languages.
class LocalisationNode : public Tracked {
public:
    explicit LocalisationNode(Json localisation = {}) : _localisation(std::move(localisation)) {}

    /// In the current language, else the default one, else "INVALID". Empty when there is no such key.
    /// The steps of a path are separated by '/' or '.'.
    virtual std::string GetString(std::string_view path) const;
    std::string GetString(std::string_view path, std::string_view language) const;

    int _numChildren() const { return static_cast<int>(_localisation.Size()); }

protected:
    Json _localisation;
};

} // namespace BrellowEngine
