/*
 * Registers the two fields of a skin choice, the part and the skin's name.
 */
#include "frame/profile/SkinKeyValuePair.h"

namespace gridlash {

void SkinKeyValuePair::Describe(Type<SkinKeyValuePair>& type) {
    type.Field("type", &SkinKeyValuePair::type);
    type.Field("name", &SkinKeyValuePair::name);
}

}  // namespace gridlash
