#pragma once

#include "engine/core/Prelude.h"

namespace BrellowEngine {

/// The base of an asset that holds one settings record, written in content under `_data`.
template <class T>
class SerializableWrapper : public Asset {
public:
    static void Describe(Type<SerializableWrapper>& type) { type.Field("_data", &SerializableWrapper::_data); }

    T& _pData() { return _data; }
    const T& _pData() const { return _data; }

protected:
    T _data{};
};

} // namespace BrellowEngine
