// Opening a web address with the user's browser, the shell's "open" action.
#pragma once

#include <functional>
#include <string>

namespace platform::shellopen {

using Opener = std::function<void(const std::string& address)>;

// Hands `address` to the desktop (xdg-open through QDesktopServices). Only http and https
// addresses are opened: the site address comes from the settings, and any other scheme (a file,
// a desktop entry) could make the desktop start a program. The result is ignored, as nothing can
// be done when no browser is available.
void openAddress(const std::string& address);

// True for an address that openAddress passes on.
bool isWebAddress(const std::string& address);

// Replaces the opener for its lifetime, so that tests see the addresses instead of a browser.
class ScopedOpener {
public:
    explicit ScopedOpener(Opener opener);
    ~ScopedOpener();
    ScopedOpener(const ScopedOpener&) = delete;
    ScopedOpener& operator=(const ScopedOpener&) = delete;

private:
    Opener m_previous;
};

}  // namespace platform::shellopen
