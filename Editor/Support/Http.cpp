/*
 * Downloads one body into memory with libcurl, blocking the caller. Receive collects the pieces in
 * a Download that Get owns, and Get then checks size, transfer and HTTP status in that order,
 * throwing at the first that fails.
 */
#include "Editor/Support/Http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace Zorvane::Internal::Http {
namespace {

struct Download {
    std::size_t limit;
    std::string body;
    bool isTooLarge = false;
};

std::size_t Receive(char* bytes, std::size_t /*always 1*/, std::size_t count, void* context) {
    auto& download = *static_cast<Download*>(context);
    if (download.body.size() + count > download.limit) {
        download.isTooLarge = true;
        // Taking fewer bytes than were offered makes libcurl abort the transfer. A body of exactly
        // the limit still passes.
        return 0;
    }
    download.body.append(bytes, count);
    return count;
}

}  // namespace

std::string Get(const std::string& url, const Limits& limits) {
    const std::unique_ptr<CURL, void (*)(CURL*)> request(curl_easy_init(), curl_easy_cleanup);
    if (!request) {
        throw std::runtime_error("Cannot start the HTTP client");
    }
    Download download{.limit = limits.size};
    std::array<char, CURL_ERROR_SIZE> error{};
    CURL* curl = request.get();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeOut.count()));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error.data());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);

    const CURLcode outcome = curl_easy_perform(curl);
    // Must come before the general check: the abort also shows up as a write error, whose text
    // would hide the real cause.
    if (download.isTooLarge) {
        throw std::runtime_error(fmt::format("{}: the answer is larger than {} bytes", url, limits.size));
    }
    if (outcome != CURLE_OK) {
        throw std::runtime_error(fmt::format("{}: {}", url, error[0] ? error.data() : curl_easy_strerror(outcome)));
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // Integer division keeps the hundreds: 204 gives 2 and passes, 404 gives 4 and throws.
    if (status / 100 != 2) {
        throw std::runtime_error(fmt::format("{}: HTTP {}", url, status));
    }
    // A member is not moved implicitly on return, so without std::move the body would be copied.
    return std::move(download.body);
}

}  // namespace Zorvane::Internal::Http
