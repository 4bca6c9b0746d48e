#pragma once

#include <vector>

#include "engine/render/GraphicsDevice.h"

namespace gridlash {

class Object;

/// Rehearsing what may come, whatever is switched off counts as on: it may be switched on later.
enum class Hidden { Skipped, Included };

/// A device that shows nothing. A painter on it has the pictures that it would draw prepared, at the sizes
/// that it would draw them (see Painter::Rehearses), and the device notes the textures that were shown.
class Rehearsal final : public GraphicsDevice {
public:
    void Begin(const Texture&, Pixel) override {}
    void DrawTriangles(std::span<const Vertex> vertices, const Texture& texture, PixelBox clip) override;
    bool OnlyRehearses() const override { return true; }
    void Await(const TaskGroup& tasks) override { prepared.Add(tasks); }

    /// The tasks that make what was rehearsed.
    const TaskGroup& Prepared() const { return prepared; }

    /// Rehearses what the cameras draw into the textures that were shown here.
    void RehearseCameraViews();

    /// Rehearses what the cameras that draw on the screen show of `object` and everything below it.
    void RehearseInWorld(const Object& object, Hidden hidden);

private:
    std::vector<Texture> shown;
    TaskGroup prepared;
};

}  // namespace gridlash
