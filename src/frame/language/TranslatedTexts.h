#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace gridlash {

/// Fills the label on its object from the text table.
class GetTranslatedText : public Component {
public:
    static void Describe(Type<GetTranslatedText>& type);

    /// Call it again after changing the key.
    void SetPanelText();

    std::string sectionName;
    /// On: '#' becomes a line break. Off: '^' becomes a space.
    bool withNewLines = true;

protected:
    void Dress() override { SetPanelText(); }
    void OnCreate() override { Dress(); }
    virtual void SetText(const std::string& text);
};

/// Like GetTranslatedText, but leaves the markers in the text as they are.
class GetRawTranslatedText : public Component {
public:
    static void Describe(Type<GetRawTranslatedText>& type);

    void SetPanelText();

    std::string sectionName;

    void Dress() override { SetPanelText(); }

private:
    void OnCreate() override { Dress(); }
};

/// Fills the label on its object from the table of the house adverts, which holds all languages.
class GetHomeAdsTranslatedText : public Component {
public:
    static void Describe(Type<GetHomeAdsTranslatedText>& type);

private:
    void OnStart() override;

    /// Not used: there is only the one table.
    std::string iniPath;
    std::string sectionName;
};

}  // namespace gridlash
