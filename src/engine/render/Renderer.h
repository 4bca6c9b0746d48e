#pragma once

#include <map>
#include <string>

#include "engine/render/Painter.h"
#include "engine/scene/Component.h"

namespace gridlash {

/// How a renderer's picture is laid on, and named numbers for the components that animate it.
struct Material {
    static void Describe(Type<Material>& type);

    /// 0 for a name that was never set.
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats[name] = value; }

    /// Multiplies the renderer's own colour.
    Color color;
    Blend blend = Blend::Normal;
    std::map<std::string, float> floats;
};

/// Base of everything a camera draws. Higher sorting orders lie in front; equal ones go by tree order.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    /// Draws with a painter that is in this object's own coordinates. Cameras and canvases call it.
    void Paint(Painter& painter) const;

    int sortingOrder = 0;
    Color color;
    Material material;

protected:
    /// The painter is in the object's own coordinates, and already tinted, with `color` too unless
    /// TintsItself.
    virtual void Draw(Painter& painter) const = 0;

    /// For a renderer that may show its colour later than it is set, along with the rest of its look.
    virtual bool TintsItself() const { return false; }

    /// Switches the painter over to world coordinates.
    void UseWorldSpace(Painter& painter) const;
};

/// Makes the renderers on and below its object sort as one thing; their own orders count only inside it.
class SortingGroup : public Component {
public:
    static void Describe(Type<SortingGroup>& type);

    int sortingOrder = 0;
};

/// Base of what is drawn over all cameras, such as a canvas. Cameras leave out its object and everything
/// below: the overlay paints the renderers there itself.
class Overlay : public Component {
public:
    static void Describe(Type<Overlay>& type);

    /// The painter is in screen pixels.
    virtual void Draw(Painter& painter) = 0;

    int sortingOrder = 0;
};

}  // namespace gridlash
