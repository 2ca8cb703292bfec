#pragma once

#include <functional>

class QUrl;

// The one way addresses leave the program: only https addresses with a host reach the opener (the default
// browser, or what a test installed); anything else is logged and refused.
using VnUrlOpener = std::function<void(const QUrl& url)>;
bool vnOpenUrl(const QUrl& url);
// Null restores the browser.
void vnSetUrlOpener(VnUrlOpener opener);

// How the default opener starts the browser: true when one took the address. When none did, the teacher is
// shown the address in a message instead. Null restores the platform's launcher; tests set one that fails.
using VnBrowserLauncher = std::function<bool(const QUrl& url)>;
void vnSetBrowserLauncher(VnBrowserLauncher launcher);
