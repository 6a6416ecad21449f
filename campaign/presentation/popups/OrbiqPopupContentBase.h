/*
 * Defines the base of all popup contents, split in two so that `Release` needs no knowledge of the
 * data type while `Configure` does. Both log first and then send an event that the subclass
 * creates.
 */
#pragma once

#include "campaign/client/Flags.h"
#include "campaign/client/events/OrbiqEvent.h"

namespace VantrixOrbiqSDK {

enum class OrbiqPopupContentBaseLogFlags { None = 0, Configure = 1, Release = 2, Everything = 3 };

/// What a popup's view shows. It tells the event stream when it is filled and when it is emptied.
class OrbiqPopupContentBase : public Component {
public:
    static constexpr std::string_view LogColor = "#CCCCFF";

    static void Describe(Type<OrbiqPopupContentBase>& type);

    virtual void Release();

    OrbiqPopupContentBaseLogFlags LogFlags = OrbiqPopupContentBaseLogFlags::None;

protected:
    virtual void SendReleaseEvent() { Send(CreateReleaseEvent()); }
    // Gets no data, so a subclass must keep what the event needs, and must call the base `Release`
    // before it clears those members.
    virtual std::optional<OrbiqEvent> CreateReleaseEvent() const = 0;

    std::string LogTag() const { return ActualType().name; }
    void Log(OrbiqPopupContentBaseLogFlags step) const;
    static void Send(std::optional<OrbiqEvent> event);
};

template <class DataType>
class OrbiqPopupContentBaseT : public OrbiqPopupContentBase {
public:
    // An override should call this too, or the configure event is not sent.
    virtual void Configure(const DataType& data)
    {
        Log(OrbiqPopupContentBaseLogFlags::Configure);
        SendConfigureEvent(data);
    }

protected:
    virtual void SendConfigureEvent(const DataType& data) { Send(CreateConfigureEvent(data)); }
    virtual std::optional<OrbiqEvent> CreateConfigureEvent(const DataType& data) const = 0;
};

} // namespace VantrixOrbiqSDK
