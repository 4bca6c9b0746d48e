/*
 * Registers the fields of three nested types and has no other logic. The component holds a list of
 * details, and each detail holds a sprite, an object and its own placement settings, which are
 * described separately.
 */
#include "gameplay/effects/BoxGraphicDetails.h"

namespace gridlash {

void GraphicDetailSettings::Describe(Type<GraphicDetailSettings>& type) {
    type.Field("detailPlace", &GraphicDetailSettings::detailPlace);
    type.Field("spawnerCenterPosition", &GraphicDetailSettings::spawnerCenterPosition);
    type.Field("spawnerSize", &GraphicDetailSettings::spawnerSize);
    type.Field("drawGizmos", &GraphicDetailSettings::drawGizmos);
}

void GraphicDetail::Describe(Type<GraphicDetail>& type) {
    type.Field("detailSprite", &GraphicDetail::detailSprite);
    type.Field("detail", &GraphicDetail::detail);
    type.Field("detailSetting", &GraphicDetail::detailSetting);
}

void BoxGraphicDetails::Describe(Type<BoxGraphicDetails>& type) {
    type.Field("details", &BoxGraphicDetails::details);
}

}  // namespace gridlash
