#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Tasks.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/PreparedPictures.h"
#include "engine/render/Sprite.h"

namespace gridlash {

class Image;
class Label;
class Object;

/// Rehearsing what may come, whatever is switched off counts as on: it may be switched on later.
enum class Hidden { Skipped, Included };

/// What a rehearsal takes to be so besides what the scene has, so that it need not change the scene.
struct Rehearsed {
    /// Parts that will not be shown this time: nothing below them is prepared.
    std::vector<const Object*> leftOff;
    /// Animations that the figures go through as well as the one that plays.
    std::vector<std::string> animations;
    /// Pictures that images show in place of their own.
    std::vector<std::pair<const Image*, Sprite>> pictures;
    /// Texts that labels show in place of their own.
    std::vector<std::pair<const Label*, std::string>> texts;
    /// Whether what is switched off is prepared too; Skipped takes only what is shown as things stand.
    Hidden hidden = Hidden::Included;

    bool LeavesOff(const Object& part) const;
    /// The picture that `image` shows in the rehearsal, if another than its own.
    const Sprite* PictureOf(const Image& image) const;
    /// The text that `label` shows in the rehearsal, if another than its own.
    const std::string* TextOf(const Label& label) const;
};

/// A device that shows nothing. A painter on it has the pictures that it would draw prepared, at the sizes
/// that it would draw them (see Painter::Rehearses), and the device notes the textures that were shown.
class Rehearsal final : public GraphicsDevice {
public:
    explicit Rehearsal(Rehearsed assumed = {}) : assumed(std::move(assumed)) {}

    void Begin(const Texture&, Pixel) override {}
    void DrawTriangles(std::span<const Vertex> vertices, const Texture& texture, PixelBox clip) override;
    /// Keeps the tasks that make what a painter on it would draw, if it is wanted at once.
    void Await(const TaskGroup& tasks, Wanted wanted) {
        if (wanted == Wanted::AtOnce) prepared.Add(tasks);
    }

    const Rehearsed& Assumed() const { return assumed; }

    /// The tasks that make what was rehearsed and is wanted at once.
    const TaskGroup& Prepared() const { return prepared; }

    /// Rehearses what the cameras draw into the textures that were shown here.
    void RehearseCameraViews();

    /// Rehearses what the cameras that draw on the screen show of `object` and everything below it.
    void RehearseInWorld(const Object& object, Hidden hidden);

private:
    Rehearsed assumed;
    std::vector<Texture> shown;
    TaskGroup prepared;
};

}  // namespace gridlash
