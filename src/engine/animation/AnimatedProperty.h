#pragma once

#include <optional>
#include <string_view>

#include "engine/animation/Track.h"
#include "engine/scene/Component.h"

namespace gridlash {

/// One thing that an animator moves. It takes the value it finds as the rest pose, puts that back when
/// no track drives it any more, and leaves it alone from then on.
class AnimatedProperty {
public:
    /// `target` is "Object.property" or "Object:Type.field". None when the object is missing and `optional`.
    static std::optional<AnimatedProperty> Find(Object& root, std::string_view target, bool optional);

    /// Throws when the track's values are not of this property's kind.
    void Check(const Track& candidate) const;

    /// Hands it to another track, or to none, fading from where it is now.
    void Follow(const Track* newTrack);

    void Apply(float time, float weight);

private:
    enum class Kind { Position, Rotation, Scale, Number, Vector, Tint, Active, Enabled, OtherField };

    void BindTransform(std::string_view property);
    void BindField(std::string_view typeAndField);
    bool Blends() const { return kind < Kind::Active; }

    void TakeRest();
    Blendable OnRest(Blendable keyed) const;
    void SetNumbers(Blendable value);
    void SetValue(const Json& value);

    Kind kind = Kind::Position;
    Object* object = nullptr;
    Component* component = nullptr;
    LifeSign life;
    BoundField field;

    const Track* track = nullptr;
    bool driven = false;

    Blendable rest{0};
    Blendable fadingFrom{0};
    Blendable current{0};

    Json restValue;
    const Json* shownValue = nullptr;
};

}  // namespace gridlash
