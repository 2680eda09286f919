/*
 * Lets tests of network code talk to a real socket without leaving the machine. The constructor
 * binds and listens before it starts the thread, so a client can connect as soon as the object
 * exists. The thread then serves one client at a time until the destructor shuts the socket down.
 */
#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>

/// An HTTP server on a free local port, with a fixed raw answer for each path. Any other path is never answered.
class LoopbackServer {
public:
    explicit LoopbackServer(std::map<std::string, std::string> answers) : _answers(std::move(answers)) {
        // Keeps HTTP clients that heed this variable from sending local requests through a proxy.
        // It stays set for the rest of the process.
        setenv("no_proxy", "127.0.0.1", 1);
        _address.sin_family = AF_INET;
        // The port is left at 0, so the system picks a free one, and getsockname writes it back
        // for Url to use.
        _address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        auto* address = reinterpret_cast<sockaddr*>(&_address);
        socklen_t size = sizeof _address;
        if (bind(_socket, address, size) != 0 || listen(_socket, 4) != 0 || getsockname(_socket, address, &size) != 0) {
            throw std::runtime_error("Cannot listen on loopback");
        }
        _thread = std::thread([this] { Serve(); });
    }

    ~LoopbackServer() {
        // Wakes the thread from accept, which then fails and ends its loop. The descriptor is
        // closed only after the join, while no one uses it any more.
        shutdown(_socket, SHUT_RDWR);
        _thread.join();
        close(_socket);
    }

    static std::string Answer(std::string_view body, std::string_view status = "200 OK") {
        return fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(),
                           body);
    }

    std::string Url(std::string_view path) const {
        return fmt::format("http://127.0.0.1:{}{}", ntohs(_address.sin_port), path);
    }

private:
    void Serve() const {
        for (int client; (client = accept(_socket, nullptr, nullptr)) >= 0; close(client)) {
            std::string request;
            std::array<char, 1024> bytes;
            // Without a reply the loop goes on reading until the client hangs up, which is what a
            // test of a time-out needs.
            for (ssize_t count; (count = read(client, bytes.data(), bytes.size())) > 0;) {
                if (request.append(bytes.data(), count).ends_with("\r\n\r\n") && Reply(client, request)) {
                    break;
                }
            }
        }
    }

    bool Reply(int client, const std::string& request) const {
        for (const auto& [path, answer] : _answers) {
            // The space after the path makes the match exact, so "/list" would not answer for
            // "/list.xml".
            if (request.starts_with("GET " + path + " ")) {
                // Without MSG_NOSIGNAL, a client that has already hung up could end the test
                // process with SIGPIPE.
                send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
                return true;
            }
        }
        return false;
    }

    std::map<std::string, std::string> _answers;
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in _address{};
    std::thread _thread;
};
