/*
 * Downloads web content into a folder under the data folder and shows its index page in a web
 * view. Begin prepares the folder and starts the virtual Downloading, which WebView fills by
 * unpacking an archive and WebViewVideo by saving a video and writing a page around it. Both end
 * in OpenIndexPage, and a failed step on the way simply ends the routine.
 */
#include "services/house_ads/demos/WebView.h"

#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/net/Address.h"
#include "engine/storage/Files.h"
#include "engine/storage/Zip.h"
#include "platform/Device.h"
#include "services/house_ads/demos/DemoDownload.h"

namespace gridlash {
namespace {

constexpr auto indexPage = "index.html";
constexpr auto videoFile = "video.mp4";
constexpr auto videoWidth = "400";
constexpr auto videoHeight = "600";

constexpr int sideMargin = 5;
constexpr int topMargin = 100;
constexpr float bottomMarginShare = 0.25f;

}  // namespace

void WebView::Describe(Type<WebView>& type) {
    type.Field("Url", &WebView::Url);
}

void WebView::Begin(std::string_view folderName) {
    folder = Device::DataFolder() / folderName;
    // The folder must be set before this call, because either version of Downloading builds its
    // paths from it.
    if (Files::MakeFolder(folder)) StartRoutine(Downloading());
}

Routine WebView::Downloading() {
    const std::filesystem::path archive = folder / "game.zip";
    bool saved = false;
    co_await DemoDownload<Seconds>(Url, archive, saved);
    if (saved && Zip::Unpack(archive, folder)) OpenIndexPage();
}

void WebView::OpenIndexPage() {
    // From here on Url holds the local page and no longer the download address, so this may only
    // run once the download is over.
    Url = folder / indexPage;
    webViewObject = &Object::Create("WebViewObject").Add<WebViewObject>();
    webViewObject->Init({
        .message = {this, [](const std::string& text) { Log::Info("CallFromJS[{0}]", text); }},
        .error = {this, [](const std::string& text) { Log::Info("CallOnError[{0}]", text); }},
        .started = {this, [](const std::string& text) { Log::Info("CallOnStarted[{0}]", text); }},
        .loaded = {this, &WebView::OnLoaded},
    });
    // The bottom margin is a quarter of the screen height: 1920 pixels give 480.
    webViewObject->SetMargins(sideMargin, topMargin, sideMargin,
                              static_cast<int>(Screen::Size().y * bottomMarginShare));
    webViewObject->SetVisibility(true);
    // A local path does not start with "http" and is turned into a file address first. Spaces in
    // it are then escaped.
    webViewObject->LoadURL(Replaced(Url.starts_with("http") ? Url : Address::OfFile(Url), " ", "%20"));
}

void WebView::OnLoaded(const std::string& message) {
    Log::Info("CallOnLoaded[{0}]", message);
    webViewObject->EvaluateJS(fmt::format("{}('ua=' + navigator.userAgent)", WebViewObject::messageFunction));
}

void WebView::OnDestroy() {
    // The web view was put on an object of its own, so it has to be destroyed explicitly. The
    // handle is empty if no page was ever opened.
    if (webViewObject) webViewObject->Owner().Destroy();
}

void WebViewVideo::Describe(Type<WebViewVideo>& type) {
    type.Extends<WebView>();
    type.Field("html5Template", &WebViewVideo::html5Template);
}

Routine WebViewVideo::Downloading() {
    const std::filesystem::path video = folder / videoFile;
    bool saved = false;
    co_await DemoDownload<Seconds>(Url, video, saved);
    if (!saved) co_return;

    std::string page = Resources::Read(html5Template, "");
    page = Replaced(page, "{width}", videoWidth);
    page = Replaced(page, "{height}", videoHeight);
    // The bare file name is enough, as the page is written to the same folder as the video.
    page = Replaced(page, "{video}", videoFile);
    if (Files::Write(folder / indexPage, page)) OpenIndexPage();
}

}  // namespace gridlash
