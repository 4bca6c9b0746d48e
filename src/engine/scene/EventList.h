#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace gridlash {

/// Calls that a template wires up, made in order. Each is written "Object:Type.Operation(argument)":
///   "Door:AppearingPhysicalObject.ToggleAppear"    on the named object, or else below it
///   "Wheel:PinnedPhysicalObject.SetMotorSpeed(90)" with a fixed argument, in JSON
///   "UI_WinPanel.NextButtonPressed"                on this object, the nearest ancestor, or else below
///   "Spark:Object.SetActive(true)"                 on the object itself
/// A call whose target is gone is skipped.
class EventCalls {
public:
    bool IsEmpty() const { return calls.empty(); }

    /// Whether one of the calls is to "Type.Operation".
    bool Calls(std::string_view typeAndOperation) const;

    Json Write() const;

protected:
    /// `offered` is the type of value that the list is invoked with, if any.
    void ReadCalls(const Json& json, const ReadContext& context, const std::type_info* offered);
    void InvokeCalls(void* offered = nullptr) const;

private:
    struct Call {
        std::string name;
        LifeSign target;
        BoundOperation operation;
        std::shared_ptr<void> fixedArgument;
    };

    static Call ParseCall(std::string_view text, const ReadContext& context, const std::type_info* offered);

    std::vector<Call> calls;
};

/// An event list; operations that take an `Argument` and were given no fixed one receive it.
template <class... Argument>
class EventList : public EventCalls {
public:
    void Invoke(Argument... argument) const {
        InvokeCalls(const_cast<std::remove_cvref_t<Argument>*>(&argument)...);
    }

    void Read(const Json& json, const ReadContext& context) {
        const std::type_info* offered = nullptr;
        ((offered = &typeid(Argument)), ...);
        ReadCalls(json, context, offered);
    }
};

}  // namespace gridlash
