/*
 * Sends web and file addresses to the system's browser at once and puts off the listeners' calls.
 * They hear started and then loaded, or only error if the address is of neither kind; none of this
 * shows whether the page really opened.
 */
#include "platform/WebViewObject.h"

#include "engine/core/Later.h"
#include "engine/net/Address.h"
#include "platform/Device.h"
#include "platform/Journal.h"

namespace gridlash {

void WebViewObject::Describe(Type<WebViewObject>& type) {
    type.State("margins", &WebViewObject::margins);
    type.State("visible", &WebViewObject::visible);
}

void WebViewObject::LoadURL(const std::string& url) {
    const bool isPage = Address::IsWeb(url) || Address::ToFile(url);
    if (isPage) Device::OpenUrl(url);

    const auto tellListeners = [this, url, isPage] {
        if (!isPage) return listeners.error(url);
        listeners.started(url);
        listeners.loaded(url);
    };
    Later(Callback<>(this, tellListeners));
}

void WebViewObject::EvaluateJS(const std::string& script) const {
    Journal::Record("web-script", script);
}

}  // namespace gridlash
