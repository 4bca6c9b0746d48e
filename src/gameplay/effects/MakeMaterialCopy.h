#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace gridlash {

/// Gives a group of renderers one material of their own.
class MakeMaterialCopy : public Component {
public:
    static void Describe(Type<MakeMaterialCopy>& type);

    /// A change to it shows on the whole group.
    Material& MaterialInstance() { return shaderMaterialCopy; }

private:
    void OnStart() override;
    void OnLateFrame() override { Share(); }
    void Share();

    std::vector<Handle<Renderer>> targetRenderers;
    Material materialInstance;
    Material shaderMaterialCopy;
};

}  // namespace gridlash
