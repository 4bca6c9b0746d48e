/*
 * Assigns one shared material to a list of renderers. OnStart takes it from the configured one,
 * and Share repeats the assignment every late frame, which undoes a replacement made elsewhere.
 */
#include "gameplay/effects/MakeMaterialCopy.h"

namespace gridlash {

void MakeMaterialCopy::Describe(Type<MakeMaterialCopy>& type) {
    type.Field("targetRenderers", &MakeMaterialCopy::targetRenderers);
    type.Field("materialInstance", &MakeMaterialCopy::materialInstance);
    type.State("shaderMaterialCopy", &MakeMaterialCopy::shaderMaterialCopy);
}

void MakeMaterialCopy::OnStart() {
    shaderMaterialCopy = materialInstance;
    Share();
}

void MakeMaterialCopy::Share() {
    for (const Handle<Renderer>& renderer : targetRenderers) {
        if (renderer) renderer->material = shaderMaterialCopy;
    }
}

}  // namespace gridlash
