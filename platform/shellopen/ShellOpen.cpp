// Opening web addresses through QDesktopServices, with a replaceable opener.
#include "platform/shellopen/ShellOpen.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <utility>

namespace platform::shellopen {

namespace {

// An address goes through the web check and then to whichever opener is current, a function-local
// static shared by the whole program, which a ScopedOpener swaps out and its destructor puts back.
void openWithDesktop(const std::string& address) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address), QUrl::TolerantMode));
}

Opener& currentOpener() {
    static Opener opener = openWithDesktop;
    return opener;
}

}  // namespace

bool isWebAddress(const std::string& address) {
    const QUrl url(QString::fromStdString(address), QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

void openAddress(const std::string& address) {
    if (isWebAddress(address)) {
        currentOpener()(address);
    }
}

// Nested replacements have to end in the reverse order of their creation, because each destructor
// restores the opener that its own constructor found.
ScopedOpener::ScopedOpener(Opener opener)
    : m_previous(std::exchange(currentOpener(), std::move(opener))) {}

ScopedOpener::~ScopedOpener() { currentOpener() = std::move(m_previous); }

}  // namespace platform::shellopen
