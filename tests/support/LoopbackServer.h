#pragma once

#include <memory>
#include <string>
#include <vector>

namespace gridlash {

/// A real HTTP server on 127.0.0.1 that gives canned replies and keeps what it was asked.
class LoopbackServer {
public:
    /// Trickles sends its body in pieces a tenth of a second apart; Unsized sends it in pieces without its
    /// length.
    enum class Manner { Honest, Hangs, CutsOff, Trickles, Unsized };

    struct Reply {
        std::string body;
        int status = 200;
        std::string location;
        Manner manner = Manner::Honest;
        /// How many pieces a trickled body comes in.
        int pieces = 20;
    };

    struct Request {
        std::string method;
        /// The path with its query.
        std::string target;
        std::string contentType;
        std::string body;
    };

    enum class Security { None, SelfSigned };

    explicit LoopbackServer(Security security = Security::None);
    ~LoopbackServer();

    std::string Address(const std::string& path = "/") const;

    /// Answers a path, or a path with exactly that query, from now on. Any other gets a 404.
    void Serve(const std::string& target, Reply reply);

    /// In the order they came.
    std::vector<Request> Requests(const std::string& path) const;
    std::vector<std::string> Bodies(const std::string& path) const;
    /// Bytes of trickled replies that were handed to the connection.
    std::size_t TrickledBytes(const std::string& path) const;

private:
    struct Running;

    std::unique_ptr<Running> running;
};

/// The bytes of a PNG file of one colour.
std::string PngOfSize(int width, int height);

}  // namespace gridlash
