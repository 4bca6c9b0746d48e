#pragma once

#include <string>

#include "engine/core/Type.h"

namespace gridlash {

enum class AdShowType { FullScreen = 1, SpecialBanner };

/// The cross-promotion server's description of an advert.
struct AdJson {
    static void Describe(Type<AdJson>& type) {
        type.Field("AdImagePath", &AdJson::AdImagePath);
        type.Field("AdName", &AdJson::AdName);
        type.Field("ShowType", &AdJson::ShowType);
        type.Field("AddictionalText", &AdJson::AddictionalText);
        type.Field("AdditionalIntValue", &AdJson::AdditionalIntValue);
        type.Field("AdUrl", &AdJson::AdUrl);
        type.Field("ButtonPressed", &AdJson::ButtonPressed);
        type.Field("ButtonReleased", &AdJson::ButtonReleased);
    }

    std::string AdImagePath;
    std::string AdName;
    AdShowType ShowType{};
    std::string AddictionalText;
    std::string AdditionalIntValue;
    /// Where a click leads.
    std::string AdUrl;
    /// The addresses of the close button's two pictures.
    std::string ButtonPressed;
    std::string ButtonReleased;
};

}  // namespace gridlash
