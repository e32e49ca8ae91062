// The delete to the trash over QFile::moveToTrash.
#include "platform/trash/RecycleFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

namespace trash {

namespace {

bool present(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

}  // namespace

Dialogs desktopDialogs() {
    Dialogs dialogs;
    dialogs.confirm = [](const std::string& path) {
        const QString name = QFileInfo(QString::fromStdString(path)).fileName();
        const auto answer = QMessageBox::question(
            QApplication::activeWindow(), QStringLiteral("Move to Trash"),
            QStringLiteral("Do you really want to move \"%1\" to the trash?").arg(name),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        return answer == QMessageBox::Yes;
    };
    dialogs.report = [](const std::string& text) {
        QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Move to Trash"),
                             QString::fromStdString(text));
    };
    return dialogs;
}

bool RecycleFile(const std::string& path, const Dialogs& dialogs) {
    const QString file = QString::fromStdString(path);
    const QString name = QFileInfo(file).fileName();
    if (!present(file)) {
        if (dialogs.report) {
            dialogs.report("Cannot move \"" + name.toStdString() +
                           "\" to the trash: the file does not exist.");
        }
        return false;
    }
    if (!dialogs.confirm || !dialogs.confirm(path)) {
        return false;
    }
    if (!moveToTrash(path)) {
        if (dialogs.report) {
            dialogs.report("Cannot move \"" + name.toStdString() + "\" to the trash.");
        }
        return false;
    }
    return true;
}

bool moveToTrash(const std::string& path) {
    const QString file = QString::fromStdString(path);
    if (!present(file)) {
        return false;
    }
    // Without the data folder Qt builds a trash folder in the working folder and reports
    // success, leaving the file where the file manager never looks.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!data.isEmpty()) {
        QDir().mkpath(data);
    }
    return QFile::moveToTrash(file) && !present(file);
}

}  // namespace trash
