/*
 * Carries out HTTP exchanges on one shared curl multi handle without blocking the frame. Start
 * attaches a transfer, curl hands its bytes to Receive, and PollAll passes each finished one to
 * Complete, which settles it as a reply or a failure. curl holds raw pointers to the Transfer, so
 * it lives on the heap and stays in place when its WebRequest is moved. The multi handle and the
 * count of transfers have no lock: requests belong on one thread.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <optional>

#include <curl/curl.h>

#include "engine/core/Releaser.h"
#include "engine/net/Address.h"

namespace gridlash {
namespace {

constexpr const char* allowedProtocols = "http,https";
constexpr long maxRedirects = 8;
constexpr long firstErrorStatus = 400;
constexpr long receiveBufferBytes = 256 << 10;
constexpr int longestSleepMilliseconds = 100;

// Raised once curl has accepted a transfer and lowered in Detach. While it is 0, PollAll returns
// before it would create the client.
int transfersInFlight = 0;

/// Made on first use: a game that never goes online does not pay for starting the library.
CURLM* Client() {
    static const std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>> client([] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }());
    return client.get();
}

}  // namespace

struct WebRequest::Transfer {
    // Runs while the other members still live, so curl lets go of the body and headers before they
    // are freed.
    ~Transfer() { Detach(); }

    void Attach();
    void Configure();
    void Detach();
    void Complete(CURLcode code);
    void Fail(std::string reason);
    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* self);
    std::size_t MaxReply() const { return body ? maxPostReply : maxGetReply; }

    std::string address;
    int timeoutSeconds = 0;
    std::optional<std::string> body;
    std::string contentType;

    bool done = false;
    bool tooLong = false;
    std::string reply;
    std::string error;

    std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>> headers;
    std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> handle;
};

void WebRequest::Transfer::Attach() {
    if (!Address::IsWeb(address)) return Fail("not an http or https address");

    CURLM* client = Client();
    handle.reset(curl_easy_init());
    if (handle) Configure();
    // curl refuses a null handle, so a failed curl_easy_init ends here as well. The handle is
    // reset because Detach takes any handle it finds for a counted one.
    if (curl_multi_add_handle(client, handle.get()) != CURLM_OK) {
        handle.reset();
        return Fail("the HTTP client did not start");
    }
    ++transfersInFlight;
}

void WebRequest::Transfer::Configure() {
    CURL* easy = handle.get();
    curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, allowedProtocols);
    // IsWeb saw only the first address; this holds each redirect to the same protocols.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, allowedProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
    // To the library, 0 means no limit.
    const long seconds = std::max(timeoutSeconds, 1);
    // With 10 seconds, a POST fails once 10 have passed in all. A GET has 10 to connect and then
    // fails only after 10 in which less than a byte a second came.
    if (body) {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, seconds);
    } else {
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, seconds);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, seconds);
    }
    // Stops a reply that announces too great a length; Receive counts the bytes of one that
    // announces none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MaxReply()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Giving up must not wait for a name lookup that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, receiveBufferBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    if (!body) return;

    headers.reset(curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.get());
    // The size is given so that a body with zero bytes in it is sent whole. curl does not copy the
    // body, which must stay unchanged until Detach.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body->data());
}

void WebRequest::Transfer::Detach() {
    if (!handle) return;
    curl_multi_remove_handle(Client(), handle.get());
    handle.reset();
    --transfersInFlight;
}

void WebRequest::Transfer::Complete(CURLcode code) {
    long status = 0;
    // Asked before Detach, which frees the handle.
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    Detach();
    // The first code is what curl reports when Receive takes fewer bytes than it was given, the
    // second when the announced length is over the limit.
    if (code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED) {
        tooLong = true;
        return Fail("the reply is too long");
    }
    if (code != CURLE_OK) return Fail(curl_easy_strerror(code));
    // To curl, a 404 that arrived whole is a success, so the status needs its own check.
    if (status >= firstErrorStatus) return Fail("HTTP status " + std::to_string(status));
    done = true;
}

void WebRequest::Transfer::Fail(std::string reason) {
    error = std::move(reason);
    // Drops the part that had arrived, so that no caller takes it for a whole reply.
    reply.clear();
    done = true;
}

std::size_t WebRequest::Transfer::Receive(char* bytes, std::size_t size, std::size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    const std::size_t length = size * count;
    // Exactly the limit still fits. With 65,000 bytes of a POST's reply held, 1,000 more would
    // pass 65,536, and returning 0 makes curl break off the transfer.
    if (transfer.reply.size() + length > transfer.MaxReply()) return 0;
    transfer.reply.append(bytes, length);
    return length;
}

WebRequest::WebRequest(std::string address, int timeoutSeconds) : transfer(std::make_unique<Transfer>()) {
    transfer->address = std::move(address);
    transfer->timeoutSeconds = timeoutSeconds;
}

WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

WebRequest WebRequest::Get(std::string address, int timeoutSeconds) {
    return {std::move(address), timeoutSeconds};
}

WebRequest WebRequest::Post(std::string address, std::string body, std::string contentType,
                            int timeoutSeconds) {
    WebRequest request(std::move(address), timeoutSeconds);
    request.transfer->body = std::move(body);
    request.transfer->contentType = std::move(contentType);
    return request;
}

Routine WebRequest::Send() {
    Start();
    do {
        co_await NextFrame();
    } while (!IsDone());
}

void WebRequest::Start() {
    // A request is sent at most once: a handle means it is under way, and a finished one, failed
    // or not, does not start again.
    if (!transfer->done && !transfer->handle) transfer->Attach();
}

bool WebRequest::IsDone() const {
    return transfer->done;
}

bool WebRequest::Succeeded() const {
    return transfer->done && transfer->error.empty();
}

const std::string& WebRequest::GetAddress() const {
    return transfer->address;
}

const std::string& WebRequest::Reply() const {
    return transfer->reply;
}

const std::string& WebRequest::Error() const {
    return transfer->error;
}

bool WebRequest::WasTooLong() const {
    return transfer->tooLong;
}

void WebRequest::PollAll() {
    if (transfersInFlight == 0) return;
    int remaining = 0;
    curl_multi_perform(Client(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(Client(), &remaining)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* finished = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &finished);
        // The message does not outlive the removal of its handle, so the result is passed by value
        // before Complete detaches the transfer.
        static_cast<Transfer*>(finished)->Complete(message->data.result);
    }
}

void WebRequest::FinishAll() {
    for (PollAll(); transfersInFlight > 0; PollAll()) {
        // Sleeps until a socket has something to do, at most 100 milliseconds at a time, instead
        // of spinning; the transfers themselves advance in PollAll.
        curl_multi_poll(Client(), nullptr, 0, longestSleepMilliseconds, nullptr);
    }
}

}  // namespace gridlash
