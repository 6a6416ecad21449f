#pragma once

#include "game/Prelude.h"

namespace Velmor {

// The running totals that analytics reports, in the form in which they are stored as JSON.

struct AdWatchElement {
    static void Describe(Type<AdWatchElement>& type)
    {
        type.Field("_placementId", &AdWatchElement::_placementId);
        type.Field("_watchCount", &AdWatchElement::_watchCount);
    }

    std::string _placementId;
    int _watchCount = 0;
};

struct CurrencySpentOnAreaElement {
    static void Describe(Type<CurrencySpentOnAreaElement>& type)
    {
        type.Field("_areaName", &CurrencySpentOnAreaElement::_areaName);
        type.Field("_totalSpent", &CurrencySpentOnAreaElement::_totalSpent);
    }

    std::string _areaName;
    int _totalSpent = 0;
};

/// One element for each name, in the order of their first use.
template <class Element, std::string Element::* Name>
struct AnalyticsTotals {
    static void Describe(Type<AnalyticsTotals>& type) { type.Field("_elements", &AnalyticsTotals::_elements); }

    Element& operator[](const std::string& name)
    {
        const auto found = std::ranges::find(_elements, name, Name);
        return found != _elements.end() ? *found : _elements.emplace_back(name);
    }

    std::vector<Element> _elements;
};

using AdWatchData = AnalyticsTotals<AdWatchElement, &AdWatchElement::_placementId>;
using CurrencySpentOnAreaData = AnalyticsTotals<CurrencySpentOnAreaElement, &CurrencySpentOnAreaElement::_areaName>;

} // namespace Velmor
