#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/scene/Routine.h"

namespace gridlash {

/// One HTTP or HTTPS exchange that runs beside the frames: `co_await request.Send()`.
/// Any other kind of address fails without touching the network. Destroying a request abandons it.
class WebRequest {
public:
    /// Longer replies fail, before their bodies are read when they give their length. A POST is answered
    /// with a record, a GET with a file.
    static constexpr std::size_t maxPostReply = 64 << 10;
    static constexpr std::size_t maxGetReply = 32 << 20;

    /// A file may take as long as it needs on a slow link: it fails only once no byte has come for
    /// `timeoutSeconds`.
    static WebRequest Get(std::string address, int timeoutSeconds);
    static WebRequest Post(std::string address, std::string body, std::string contentType,
                           int timeoutSeconds);

    WebRequest(WebRequest&&) noexcept;
    ~WebRequest();

    /// Ends in a later frame, even when the request fails at once.
    Routine Send();

    /// Like Send, for a caller that asks IsDone itself.
    void Start();
    bool IsDone() const;

    /// Done, with a whole reply whose status is below 400.
    bool Succeeded() const;

    /// As it was given, wherever the server redirected to.
    const std::string& GetAddress() const;

    /// Empty unless it succeeded.
    const std::string& Reply() const;

    /// Why it failed.
    const std::string& Error() const;

    /// It failed because the reply was over its limit, which asking again will not change.
    bool WasTooLong() const;

    /// Moves all requests along without waiting; called by the engine.
    static void PollAll();

    /// Blocks until every request in flight has its reply or has timed out.
    static void FinishAll();

private:
    struct Transfer;

    WebRequest(std::string address, int timeoutSeconds);

    std::unique_ptr<Transfer> transfer;
};

}  // namespace gridlash
