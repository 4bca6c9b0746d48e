#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Type.h"

namespace gridlash {

class Component;
struct Blueprint;

/// A named node of the scene: a transform, children and components. The scene owns it; keep it by Handle.
class Object final : public Tracked {
public:
    static void Describe(Type<Object>& type);

    /// A new empty object, at the top level when there is no parent.
    static Object& Create(std::string name, Object* parent = nullptr);
    ~Object();

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    int Layer() const { return layer; }
    void SetLayer(int newLayer);

    /// "Grandparent/Parent/Name", for messages.
    std::string Path() const;

    // Life

    /// Switched on, and so are all its ancestors.
    bool IsActive() const { return activeInScene; }
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool active);

    /// Goes at the end of the frame, with everything below it.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    bool IsDoomed() const { return doomed; }

    /// Moves to the top level and outlives scene loads.
    void KeepAcrossScenes();

    // Hierarchy

    Object* Parent() const { return parent; }

    /// Copy the list before a loop that creates or reparents children.
    const std::vector<Object*>& Children() const { return children; }

    /// No parent means the top level.
    void SetParent(Object* newParent, bool keepWorldPose = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    bool IsWithin(const Object& ancestorOrSelf) const;

    /// A direct child, or the end of a path such as "Arm/Hand".
    Object* FindChild(std::string_view path) const;

    /// Like FindChild from any depth; each level tries its own children before going deeper.
    Object* FindDescendant(std::string_view path) const;

    // Transform

    Vec2 LocalPosition() const { return localPosition; }
    float LocalRotation() const { return localRotation; }
    Vec2 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);
    void Rotate(float degrees) { SetLocalRotation(localRotation + degrees); }

    Vec2 Position() const { return WorldMatrix().origin; }
    float Rotation() const { return World().rotation; }
    Vec2 Scale() const { return World().scale; }
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);

    /// Unit axes in the world; they follow mirroring.
    Vec2 Right() const { return Normalized(WorldMatrix().right); }
    Vec2 Up() const { return Normalized(WorldMatrix().up); }

    const Affine& WorldMatrix() const { return World().matrix; }
    Vec2 ToWorld(Vec2 localPoint) const { return WorldMatrix().Point(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return WorldMatrix().Inverse().Point(worldPoint); }

    /// Changes whenever the world transform, the layer or the parent may have.
    unsigned Revision() const { return World().revision; }

    /// Changes whenever any object's revision may have.
    static unsigned long SceneRevision();

    /// Changes whenever any object is given another parent.
    static unsigned long ParentsRevision();

    /// Where to draw it: the world matrix, with moving bodies placed between their last two steps.
    Affine DrawnMatrix() const;
    void SetDrawnShift(const std::optional<Affine>& shift) { drawnShift = shift; }

    // Components

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// On an active object, its OnCreate and OnEnable have run when this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>(), TypeOf<T>()));
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Like Get, but its absence is a fault in the content.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) ThrowMissing(nameOfType<T>);
        return *found;
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// On this object or below, depth first. Children that are switched off are left out unless asked for.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        T* found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            if (includeInactive || (*child)->activeSelf) found = (*child)->GetInChildren<T>(includeInactive);
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Collect(found, includeInactive);
        return found;
    }

    /// The first component whose type is, or extends, the one named.
    Component* FindComponent(std::string_view typeName) const;

    /// Calls the argument-less operation of that name on each component that has one; false if none does.
    bool Send(std::string_view operation);

private:
    struct WorldPose {
        Affine matrix;
        float rotation = 0;
        Vec2 scale{1};
        unsigned revision = 0;
    };

    explicit Object(std::string name);

    const WorldPose& World() const {
        if (worldIsStale) ComputeWorld();
        return world;
    }

    template <class T>
    void Collect(std::vector<T*>& found, bool includeInactive) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const Object* child : children) {
            if (includeInactive || child->activeSelf) child->Collect(found, includeInactive);
        }
    }

    void ComputeWorld() const;
    void InvalidateWorld();
    std::vector<Object*>& Siblings() const;
    Component& Attach(std::unique_ptr<Component> component, const TypeInfo& type);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void MarkDoomed();
    [[noreturn]] void ThrowMissing(std::string_view typeName) const;

    std::string name;
    std::string tag;
    int layer = 0;
    bool activeSelf = true;
    bool activeInScene = true;
    bool doomed = false;
    bool kept = false;

    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;
    const Blueprint* blueprint = nullptr;

    Vec2 localPosition{0};
    float localRotation = 0;
    Vec2 localScale{1};
    mutable WorldPose world;
    mutable bool worldIsStale = true;
    std::optional<Affine> drawnShift;

    friend class Scene;
    friend class Template;
};

}  // namespace gridlash
