/*
 * Binds call texts from JSON to their targets once, while reading, so that invoking them needs no
 * lookup by name. ReadCalls replaces the whole list and passes each text to ParseCall, which finds
 * the object, the component and the operation and checks the argument against the type offered.
 * InvokeCalls then walks the finished list.
 */
#include "engine/scene/EventList.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/scene/Component.h"

namespace gridlash {
namespace {

// With `lookAbove` the first loop climbs from `start` to its topmost ancestor; without it, only
// `start` itself is tested. Components below come last, those on inactive objects included.
Component& FindTarget(Object& start, std::string_view typeName, bool lookAbove) {
    for (const Object* object = &start; object; object = lookAbove ? object->Parent() : nullptr) {
        if (Component* component = object->FindComponent(typeName)) return *component;
    }
    for (Component* component : start.GetAllInChildren<Component>(true)) {
        if (component->GetType().Is(typeName)) return *component;
    }
    throw ContentError("found no {} component from \"{}\"", typeName, start.Name());
}

}  // namespace

EventCalls::Call EventCalls::ParseCall(std::string_view text, const ReadContext& context,
                                       const std::type_info* offered) {
    // The bracket is split off first, so a colon or dot inside the argument cannot pass for a
    // separator. "Wheel:PinnedPhysicalObject.SetMotorSpeed(90)" leaves "90)" as the argument text.
    const auto [head, argumentText] = SplitFirst(text, '(');
    const bool hasPath = head.find(':') != std::string_view::npos;
    const auto [path, name] = hasPath ? SplitFirst(head, ':') : std::pair(std::string_view("."), head);
    const auto [typeName, operationName] = SplitFirst(name, '.');
    Object& object = ResolveReference(path, context);

    // The stored name has neither path nor argument, which lets Calls compare it with a plain
    // "Type.Operation".
    Call call{std::string(name)};
    if (typeName == nameOfType<Object>) {
        call.target = object.Life();
        call.operation = TypeOf<Object>().FindOperation(operationName, &object);
    } else {
        Component& component = FindTarget(object, typeName, !hasPath);
        call.target = component.Life();
        call.operation = component.FindOperation(operationName);
    }
    if (!call.operation) throw ContentError("{} has no operation \"{}\"", typeName, operationName);

    const ValueInfo* argument = call.operation.info->argument;
    if (argumentText.empty()) {
        // The offered value travels as an untyped pointer, so its type must match exactly here,
        // before any call is made.
        if (argument && !(offered && *offered == argument->type)) throw ContentError("needs an argument");
        return call;
    }
    if (!argument || !argument->read) throw ContentError("takes no fixed argument");
    if (!argumentText.ends_with(')')) throw ContentError("lacks its closing bracket");
    call.fixedArgument = argument->make();
    argument->read(call.fixedArgument.get(), Json::Parse(argumentText.substr(0, argumentText.size() - 1)),
                   context);
    return call;
}

void EventCalls::ReadCalls(const Json& json, const ReadContext& context, const std::type_info* offered) {
    calls.clear();
    // A lone string counts as a list of one.
    for (const Json& entry : json.IsString() ? Json::List{json} : json.AsList()) {
        const std::string& text = entry.AsString();
        calls.push_back(Within(text, [&] { return ParseCall(text, context, offered); }));
    }
}

void EventCalls::InvokeCalls(void* offered) const {
    for (const Call& call : calls) {
        if (*call.target) call.operation.Call(call.fixedArgument ? call.fixedArgument.get() : offered);
    }
}

bool EventCalls::Calls(std::string_view typeAndOperation) const {
    return std::ranges::any_of(calls, [&](const Call& call) { return call.name == typeAndOperation; });
}

Json EventCalls::Write() const {
    Json::List names;
    for (const Call& call : calls) names.emplace_back(call.name);
    return names;
}

}  // namespace gridlash
