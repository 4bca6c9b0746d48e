/*
 * Answers real HTTP requests on the loopback interface with canned replies, plain or over TLS, and
 * misbehaves on demand: it hangs, cuts a body short, trickles it or leaves out its length. The
 * constructor binds a port and starts a listening thread; from then on the library's threads run
 * `Answer` while the test calls `Serve` and reads back what came in. Both sides meet in `Running`,
 * whose maps are touched only under its lock. The destructor wakes whatever waits there before it
 * stops the server and joins the thread.
 */
#include "support/LoopbackServer.h"

#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

#include "drive/TemporaryFolder.h"
#include "engine/render/Bitmap.h"
#include "support/Folders.h"

namespace gridlash {
namespace {

// The certificate carries the IP as a subject alternative name, which a client that verifies hosts
// compares with the one it called. `-nodes` leaves the key without a passphrase, so the server can
// load it unattended.
std::unique_ptr<httplib::Server> SelfSignedServer() {
    const TemporaryFolder folder;
    const std::string pem = folder.Path() / "server.pem";
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 "
        "-keyout '{0}.key' -out '{0}' 2>/dev/null",
        pem);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl made no certificate");
    return std::make_unique<httplib::SSLServer>(pem.c_str(), (pem + ".key").c_str());
}

}  // namespace

struct LoopbackServer::Running {
    void Answer(const httplib::Request& request, httplib::Response& response);
    void Trickle(const std::string& path, const Reply& reply, httplib::Response& response);

    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    int port = 0;
    std::thread thread;

    // Guards `stopping` and the three maps. The members above it are not used by the handlers and
    // need no lock.
    std::mutex lock;
    std::condition_variable stopped;
    bool stopping = false;
    std::map<std::string, Reply> replies;
    std::map<std::string, std::vector<Request>> requests;
    std::map<std::string, std::size_t> trickled;
};

void LoopbackServer::Running::Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock held(lock);
    requests[request.path].push_back(
        {request.method, request.target, request.get_header_value("Content-Type"), request.body});

    // A reply for the exact query wins over one for the bare path: with `/a?x=1` and `/a` both
    // served, `/a?x=2` gets the second.
    auto found = replies.find(request.target);
    if (found == replies.end()) found = replies.find(request.path);
    // Copied, because the wait below lets go of the lock and `Serve` may then replace the entry.
    const Reply reply = found == replies.end() ? Reply{"not here", 404} : found->second;

    // Once the destructor releases it, a hung request goes on to get its reply like an honest one.
    if (reply.manner == Manner::Hangs) stopped.wait(held, [this] { return stopping; });
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    if (reply.manner == Manner::Trickles) return Trickle(request.path, reply, response);
    if (reply.manner == Manner::Unsized) {
        // Holds its own copy of the body, since the library calls it after `Answer` has returned.
        // A body of 2.5 MiB goes out as 1, 1 and 0.5, and `done` marks the end that no length
        // announced.
        const auto sendPiece = [body = reply.body](std::size_t offset, httplib::DataSink& sink) {
            const std::size_t piece = std::min<std::size_t>(body.size() - offset, 1 << 20);
            sink.write(body.data() + offset, piece);
            if (offset + piece == body.size()) sink.done();
            return true;
        };
        return response.set_chunked_content_provider("text/plain", sendPiece);
    }
    if (reply.manner != Manner::CutsOff) return response.set_content(reply.body, "text/plain");

    // Twice the body's length is announced, and returning false after the first piece ends the
    // reply there: 100 bytes come of a promised 200.
    const auto sendHalf = [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size());
        return false;
    };
    response.set_content_provider(reply.body.size() * 2, "text/plain", sendHalf);
}

void LoopbackServer::Running::Trickle(const std::string& path, const Reply& reply,
                                      httplib::Response& response) {
    constexpr auto pause = std::chrono::milliseconds(100);
    const std::string& body = reply.body;
    // At least one byte a piece, or the offset would never advance. The division rounds down, so
    // 50 bytes in 20 pieces go out as 25 pieces of 2.
    const std::size_t pieceSize = std::max<std::size_t>(body.size() / std::max(reply.pieces, 1), 1);
    const auto sendPiece = [this, path, body, pieceSize, pause](std::size_t offset, std::size_t,
                                                                httplib::DataSink& sink) {
        const std::size_t piece = std::min(pieceSize, body.size() - offset);
        {
            // The pause is a wait on `stopped`, so the destructor can cut it short. The lock is
            // let go before the write, which may block on a slow client.
            std::unique_lock held(lock);
            if (stopped.wait_for(held, pause, [this] { return stopping; })) return false;
            trickled[path] += piece;
        }
        return sink.write(body.data() + offset, piece);
    };
    response.set_content_provider(body.size(), "text/plain", sendPiece);
}

LoopbackServer::LoopbackServer(Security security) : running(std::make_unique<Running>()) {
    running->server = security == Security::None ? std::make_unique<httplib::Server>() : SelfSignedServer();
    running->scheme = security == Security::None ? "http" : "https";
    // Keeps a client that takes its proxy from the environment from sending loopback requests
    // through it.
    setenv("no_proxy", "127.0.0.1", true);
    const auto answer = [this](const auto& request, auto& response) { running->Answer(request, response); };
    httplib::Server& server = *running->server;
    server.Get(".*", answer).Post(".*", answer);
    server.set_keep_alive_max_count(1).set_tcp_nodelay(true);
    running->port = server.bind_to_any_port("127.0.0.1");
    if (running->port < 0) throw std::runtime_error("no port to listen on");
    running->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock held(running->lock);
        running->stopping = true;
    }
    // Has to come before the join: the listening thread ends only after its workers, and a hung
    // one would sleep for ever.
    running->stopped.notify_all();
    running->server->stop();
    running->thread.join();
}

std::string LoopbackServer::Address(const std::string& path) const {
    return fmt::format("{}://127.0.0.1:{}{}", running->scheme, running->port, path);
}

void LoopbackServer::Serve(const std::string& target, Reply reply) {
    const std::scoped_lock held(running->lock);
    running->replies[target] = std::move(reply);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& path) const {
    const std::scoped_lock held(running->lock);
    return running->requests[path];
}

std::size_t LoopbackServer::TrickledBytes(const std::string& path) const {
    const std::lock_guard held(running->lock);
    const auto found = running->trickled.find(path);
    return found == running->trickled.end() ? 0 : found->second;
}

std::vector<std::string> LoopbackServer::Bodies(const std::string& path) const {
    std::vector<std::string> bodies;
    for (const Request& request : Requests(path)) bodies.push_back(request.body);
    return bodies;
}

std::string PngOfSize(int width, int height) {
    const TemporaryFolder folder;
    Bitmap(width, height, {40, 120, 240, 255}).SavePng(folder.Path() / "picture.png");
    return ReadWholeFile(folder.Path() / "picture.png");
}

}  // namespace gridlash
