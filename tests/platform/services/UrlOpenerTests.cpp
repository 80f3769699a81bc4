/*
 * Runs a table of phone store and web links through UrlOpener::ForDesktop and compares each result
 * with the link a desktop should open.
 */
#include <gtest/gtest.h>

#include "platform/services/UrlOpener.h"

using engine::UrlOpener;

// On Linux a details link keeps just the package id, so "&hl=en" is dropped. An empty id gives no
// package to name and gets the web store page even there.
TEST(UrlOpener, PhoneStoreLinksBecomeLinksADesktopOpens) {
    const struct {
        const char* url;
        bool linux;
        const char* desktop;
    } cases[] = {
        {"market://details?id=com.kivo.slush", true, "appstream://com.kivo.slush"},
        {"market://details?id=com.kivo.slush&hl=en", true, "appstream://com.kivo.slush"},
        {"market://details?id=com.kivo.slush", false, "https://play.google.com/store/apps/details?id=com.kivo.slush"},
        {"market://search?q=pub:KIVO%20Studio", true, "https://play.google.com/store/search?q=pub:KIVO%20Studio"},
        {"itms-apps://itunes.apple.com/app/id0000000000", true, "https://itunes.apple.com/app/id0000000000"},
        {"https://kivo.example/privacy", true, "https://kivo.example/privacy"},
        {"market://details?id=", true, "https://play.google.com/store/apps/details?id="},
    };
    for (const auto& c : cases) EXPECT_EQ(UrlOpener::ForDesktop(c.url, c.linux), c.desktop) << c.url;
}
