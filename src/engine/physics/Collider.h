#pragma once

#include <vector>

#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"

class b2Fixture;
class b2Shape;

namespace gridlash {

/// A shape in the simulation. It belongs to the body on its object or the nearest ancestor, and is static
/// when there is none. A shape without area is simply not there.
///
/// A trigger stops nothing. It reports each collider that comes to overlap it, solid or trigger, unless
/// both are static or belong to the same body; that collider's side hears of it too.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    Rigidbody* Body() const;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger) { Change(isTrigger, trigger); }
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 newOffset) { Change(offset, newOffset); }
    const PhysicsMaterial& Material() const { return material; }
    void SetMaterial(const PhysicsMaterial& newMaterial);

    /// In the world, whether it is switched on or not.
    virtual Rect Bounds() const = 0;

    /// For a trigger: what overlapped it after the last step. Entries may be gone.
    const std::vector<Handle<Collider>>& Overlapping() const { return overlapping; }

    /// Orders colliders by age, where addresses would differ from run to run.
    unsigned long Serial() const { return serial; }

protected:
    template <class T>
    void Change(T& setting, T value) {
        if (setting == value) return;
        setting = std::move(value);
        NoteChange();
    }

    /// `toBody` takes a point of the shape, before its offset, to where it lies on the body.
    virtual void BuildShapes(const Affine& toBody) = 0;
    void AddShape(const b2Shape& shape);
    void AddOutline(std::vector<Vec2> outline, const Affine& toBody);
    Affine ShapeToWorld() const { return Owner().WorldMatrix() * Affine::Of(offset); }
    Rect WorldBoundsOf(std::vector<Vec2> outline) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool IsShape() const override { return true; }

    void NoteChange();
    /// `carriersMayChange`: a body has come, or an object has moved to another parent, since the last one.
    void Sync(bool carriersMayChange);
    void RemoveShapes();
    void Release();

    Vec2 offset{0};
    bool isTrigger = false;
    PhysicsMaterial material;

    unsigned long serial = 0;
    bool changed = true;
    unsigned builtRevision = 0;
    Affine builtPlacement;
    int builtLayer = 0;
    Rigidbody* carrier = nullptr;
    /// The carrier's, or else a static one of its own.
    b2Body* body = nullptr;
    std::vector<b2Fixture*> fixtures;
    std::vector<Handle<Collider>> overlapping;

    friend class PhysicsWorld;
};

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec2 Size() const { return size; }
    void SetSize(Vec2 newSize) { Change(size, newSize); }
    Rect Bounds() const override { return WorldBoundsOf(Outline()); }

private:
    void CheckContent() const override;
    void BuildShapes(const Affine& toBody) override { AddOutline(Outline(), toBody); }
    std::vector<Vec2> Outline() const;

    Vec2 size{1};
    /// How much of each corner is cut off.
    float bevel = 0;
};

/// Stays round: it grows by the larger of the two scales.
class CircleCollider : public Collider {
public:
    static void Describe(Type<CircleCollider>& type);

    Rect Bounds() const override;

private:
    void CheckContent() const override;
    void BuildShapes(const Affine& toBody) override;
    float RadiusUnder(const Affine& matrix) const;

    float radius = 0.5f;
};

/// Any outline that does not cross itself, in either winding.
class PolygonCollider : public Collider {
public:
    static void Describe(Type<PolygonCollider>& type);

    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> outline) { Change(points, std::move(outline)); }
    Rect Bounds() const override { return WorldBoundsOf(points); }

private:
    void BuildShapes(const Affine& toBody) override { AddOutline(points, toBody); }

    std::vector<Vec2> points;
};

}  // namespace gridlash
