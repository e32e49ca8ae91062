// How screen readers find the window's own widgets: the board's table and the counters.
#pragma once

#include <QAccessible>
#include <QString>

class QObject;

namespace shell {

// The accessible interfaces of the widgets that Qt does not know: the board and the counters.
QAccessibleInterface* shellAccessibleFactory(const QString& className, QObject* object);

// Lets Qt's accessibility find those interfaces. Installed once per process, by the widgets
// themselves before they send their first accessibility event, which would otherwise fix a
// plain widget's interface for them.
void installShellAccessibility();

}  // namespace shell
