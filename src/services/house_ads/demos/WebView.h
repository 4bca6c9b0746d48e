#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/Component.h"
#include "platform/WebViewObject.h"

namespace gridlash {
inline namespace OrvendelAdsManager {

/// A trial of playable adverts: downloads a zipped web game from `Url`, unpacks it and shows its page.
class WebView : public Component {
public:
    static void Describe(Type<WebView>& type);

    std::string Url;

protected:
    void OnStart() override { Begin("game"); }
    virtual Routine Downloading();

    void Begin(std::string_view folderName);
    void OpenIndexPage();

    std::filesystem::path folder;

private:
    void OnDestroy() override;
    void OnLoaded(const std::string& message);

    Handle<WebViewObject> webViewObject;
};

/// The same for a video, which it shows in a page of its own making.
class WebViewVideo : public WebView {
public:
    static void Describe(Type<WebViewVideo>& type);

private:
    void OnStart() override { Begin("video"); }
    Routine Downloading() override;

    /// A text resource, with its extension.
    std::string html5Template = "html5_video.txt";
};

}  // namespace OrvendelAdsManager
}  // namespace gridlash
