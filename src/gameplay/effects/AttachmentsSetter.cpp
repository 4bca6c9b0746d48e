/*
 * Sets the attachment anew in every late frame, so one that an animation has swapped is put back;
 * an empty name disables this.
 */
#include "gameplay/effects/AttachmentsSetter.h"

namespace gridlash {

void AttachmentsSetter::Describe(Type<AttachmentsSetter>& type) {
    type.Field("attachment", &AttachmentsSetter::attachment);
    type.Field("slot", &AttachmentsSetter::slot);
    type.Required("skeleton", &AttachmentsSetter::skeleton);
}

void AttachmentsSetter::OnLateFrame() {
    if (!slot.empty() && !attachment.empty()) skeleton->SetAttachment(slot, attachment);
}

}  // namespace gridlash
