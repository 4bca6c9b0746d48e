/*
 * Turns a target's text into something that can be written, and writes a track's values to it.
 * Kinds that blend go through numbers and can fade; the others switch from one JSON value to the
 * next. Find binds the target, Check tests a track against it, Follow chooses the track, and Apply
 * then writes the value for each moment. The `driven` flag tells whether the property is in the
 * animator's hands, and with it whether the stored rest pose is still valid.
 */
#include "engine/animation/AnimatedProperty.h"

#include "engine/core/Text.h"

namespace gridlash {

std::optional<AnimatedProperty> AnimatedProperty::Find(Object& root, std::string_view target, bool optional) {
    // The colon decides, since both forms hold a dot: "Arm.rotation" binds the rotation of Arm,
    // while "Arm:Image.color" binds the field color of its Image.
    const bool isField = target.find(':') != std::string_view::npos;
    const auto [path, what] = SplitFirst(target, isField ? ':' : '.');

    AnimatedProperty property;
    // An empty path means the root itself, as in ".position".
    property.object = path.empty() ? &root : root.FindDescendant(path);
    if (!property.object) {
        // Only a missing object is forgiven. A missing component or field throws even when
        // `optional` is set.
        if (optional) return std::nullopt;
        throw ContentError("there is no object \"{}\" below \"{}\"", path, root.Name());
    }
    if (isField) {
        property.BindField(what);
    } else {
        property.BindTransform(what);
    }
    return property;
}

void AnimatedProperty::BindTransform(std::string_view property) {
    static const std::map<std::string_view, Kind> kinds{{"position", Kind::Position},
                                                        {"rotation", Kind::Rotation},
                                                        {"scale", Kind::Scale},
                                                        {"active", Kind::Active}};
    const auto found = kinds.find(property);
    if (found == kinds.end()) throw ContentError("an object has no \"{}\"", property);
    kind = found->second;
    life = object->Life();
}

void AnimatedProperty::BindField(std::string_view typeAndField) {
    const auto [typeName, fieldName] = SplitFirst(typeAndField, '.');
    component = object->FindComponent(typeName);
    if (!component) throw ContentError("\"{}\" has no {} component", object->Name(), typeName);
    field = component->FindField(fieldName);
    if (!field || !field.info->settable) throw ContentError("{} has no field \"{}\"", typeName, fieldName);
    // The life followed is that of the component, which is what gets written to, and not that of
    // the object.
    life = component->Life();

    if (field.As<float>()) {
        kind = Kind::Number;
    } else if (field.As<Vec2>()) {
        kind = Kind::Vector;
    } else if (field.As<Color>()) {
        kind = Kind::Tint;
    } else {
        // A field named "enabled" is set through SetEnabled and not written directly.
        kind = fieldName == "enabled" ? Kind::Enabled : Kind::OtherField;
    }
}

void AnimatedProperty::Check(const Track& candidate) const {
    if (Blends()) return candidate.RequireBlendable();
    const ValueInfo& info = kind == Kind::OtherField ? *field.info->value : valueInfo<bool>;
    // Each key is read into a scratch value that is thrown away, so a wrong one throws here and
    // not in the middle of playing.
    for (const Track::Key& key : candidate.Keys()) info.read(info.make().get(), key.value, {object});
}

void AnimatedProperty::Follow(const Track* newTrack) {
    // The rest is taken only when nothing drives the property yet. Passing from one track to
    // another keeps the first rest; otherwise a half-played pose would become the new one.
    if (newTrack && !driven && *life) {
        TakeRest();
        driven = true;
    }
    track = newTrack;
    fadingFrom = current;
    // Forgetting the last value makes the next Apply write, even if it comes to the same key.
    shownValue = nullptr;
}

void AnimatedProperty::Apply(float time, float weight) {
    if (!driven || !*life) return;
    if (Blends()) {
        const Blendable goal = track ? OnRest(track->Sample(time)) : rest;
        // Fading from 10 to a goal of 20, a weight of 0.25 gives 12.5.
        const Blendable value = weight < 1 ? Lerp(fadingFrom, goal, weight) : goal;
        if (value != current) SetNumbers(value);
        // Without a track it stays driven until the fade has reached the rest, and is then left
        // alone.
        driven = track || weight < 1;
        return;
    }
    const Json* value = track ? &track->ValueAt(time) : &restValue;
    driven = track != nullptr;
    // Compares addresses, not contents: a value is written when the key changes, not on every
    // frame. The weight plays no part, so these kinds return to rest at once.
    if (std::exchange(shownValue, value) != value) SetValue(*value);
}

void AnimatedProperty::TakeRest() {
    switch (kind) {
        case Kind::Position:
            restValue = ToJson(object->LocalPosition());
            break;
        case Kind::Rotation:
            restValue = object->LocalRotation();
            break;
        case Kind::Scale:
            restValue = ToJson(object->LocalScale());
            break;
        case Kind::Active:
            restValue = object->IsActiveSelf();
            break;
        default:
            restValue = field.Write();
    }
    // `current` is set as well, because Follow takes it as the start of the fade right after this.
    if (Blends()) current = rest = *ToBlendable(restValue);
}

Blendable AnimatedProperty::OnRest(Blendable keyed) const {
    // Position and rotation are keyed as offsets and scale as a factor: a rest of 100 keyed with 5
    // gives 105, and a scale of 2 keyed with 1.5 gives 3. Other kinds are keyed with the value
    // itself.
    if (kind == Kind::Position || kind == Kind::Rotation) return rest + keyed;
    return kind == Kind::Scale ? rest * keyed : keyed;
}

void AnimatedProperty::SetNumbers(Blendable value) {
    current = value;
    switch (kind) {
        case Kind::Position:
            return object->SetLocalPosition(value);
        case Kind::Rotation:
            return object->SetLocalRotation(value.x);
        case Kind::Scale:
            return object->SetLocalScale(value);
        case Kind::Number:
            *field.As<float>() = value.x;
            return;
        case Kind::Vector:
            *field.As<Vec2>() = value;
            return;
        // Only Tint is left here, as SetNumbers is called for blending kinds alone.
        default:
            *field.As<Color>() = {value.r, value.g, value.b, value.a};
    }
}

void AnimatedProperty::SetValue(const Json& value) {
    if (kind == Kind::Active) {
        object->SetActive(value.AsBool());
    } else if (kind == Kind::Enabled) {
        component->SetEnabled(value.AsBool());
    } else {
        field.Read(value, {object});
    }
}

}  // namespace gridlash
