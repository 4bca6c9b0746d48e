#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace gridlash {

/// A web page over the game. The desktop has no such view: there the page goes to the system's browser,
/// which tells nothing back and runs none of our scripts.
class WebViewObject : public Component {
public:
    /// What a page calls to send the game a message.
    static constexpr auto messageFunction = "Gridlash.call";

    struct Listeners {
        Callback<const std::string&> message;
        Callback<const std::string&> error;
        Callback<const std::string&> started;
        Callback<const std::string&> loaded;
    };

    static void Describe(Type<WebViewObject>& type);

    void Init(Listeners newListeners) { listeners = std::move(newListeners); }

    /// In pixels from the sides of the screen.
    void SetMargins(int left, int top, int right, int bottom) { margins = {left, top, right, bottom}; }
    void SetVisibility(bool show) { visible = show; }

    /// Takes a web or file address. The listeners hear of it in a later frame.
    void LoadURL(const std::string& url);
    void EvaluateJS(const std::string& script) const;

private:
    Listeners listeners;
    std::vector<int> margins;
    bool visible = false;
};

}  // namespace gridlash
