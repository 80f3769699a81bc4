/*
 * Rewrites phone store links by their prefix for a desktop, and returns a link with neither prefix
 * unchanged.
 */
#include "platform/services/UrlOpener.h"

namespace engine {

std::string UrlOpener::ForDesktop(const std::string& url, bool linux) {
    auto after = [&](const std::string& prefix) -> std::string {
        return url.compare(0, prefix.size(), prefix) == 0 ? url.substr(prefix.size()) : std::string();
    };
    const std::string market = after("market://");
    if (!market.empty()) {
        const std::string details = "details?id=";
        if (linux && market.compare(0, details.size(), details) == 0) {
            const std::string query = market.substr(details.size());
            // Without an '&', find gives npos and substr keeps the whole rest, so "a.b&hl=en" and
            // "a.b" both yield a.b. An empty id falls through to the web address.
            const std::string id = query.substr(0, query.find('&'));
            if (!id.empty()) return "appstream://" + id;
        }
        const bool search = market.compare(0, 7, "search?") == 0;
        return "https://play.google.com/store/" + std::string(search ? "" : "apps/") + market;
    }
    const std::string apple = after("itms-apps://");
    if (!apple.empty()) return "https://" + apple;
    return url;
}

}  // namespace engine
