#pragma once

#include <functional>

class QUrl;

// The one way addresses leave the program: only https addresses with a host reach the opener (the default
// browser, or what a test installed); anything else is logged and refused.
using VnUrlOpener = std::function<void(const QUrl& url)>;
bool vnOpenUrl(const QUrl& url);
// Null restores the browser.
void vnSetUrlOpener(VnUrlOpener opener);
