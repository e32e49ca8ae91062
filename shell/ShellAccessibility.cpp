// The accessible interfaces of the board and the counters, and their factory.
#include "shell/ShellAccessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

#include "shell/BoardAccessible.h"
#include "shell/BoardWidget.h"
#include "shell/CounterBox.h"

namespace shell {

namespace {

// A counter reads as its caption and value, "Score: 1,024"; its value alone as the value.
class CounterAccessible : public QAccessibleWidget {
public:
    explicit CounterAccessible(CounterBox* counter)
        : QAccessibleWidget(counter, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        const QString value = static_cast<CounterBox*>(widget())->text();
        if (kind == QAccessible::Value) return value;
        const QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && !text.isEmpty()) {
            return QCoreApplication::translate("CounterAccessible", "%1: %2").arg(text, value);
        }
        return text;
    }
};

}  // namespace

QAccessibleInterface* shellAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("shell::BoardWidget")) {
        return newBoardAccessible(static_cast<BoardWidget*>(object));
    }
    if (className == QLatin1String("shell::CounterBox")) {
        return new CounterAccessible(static_cast<CounterBox*>(object));
    }
    return nullptr;
}

void installShellAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(shellAccessibleFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace shell
