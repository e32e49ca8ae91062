// The delete to the trash over QFile::moveToTrash.
#include "platform/trash/RecycleFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <cerrno>
#include <cstdio>

#include "platform/process/Descriptor.h"

namespace platform::trash {

namespace {

bool present(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Copies `from` into `to`, created new with the same permissions and made durable; a `to` that
// could not be written whole is removed again.
bool copyAsNewFile(const char* from, const char* to) {
    const platform::process::Descriptor input(::open(from, O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (input.get() < 0 || ::fstat(input.get(), &status) != 0) {
        return false;
    }
    const platform::process::Descriptor output(
        ::open(to, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, status.st_mode & 07777));
    if (output.get() < 0) {
        return false;
    }
    const auto copied = [&] {
        char buffer[64 * 1024];
        for (;;) {
            const ssize_t got = ::read(input.get(), buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return got == 0;
            for (ssize_t written = 0; written < got;) {
                const ssize_t now =
                    ::write(output.get(), buffer + written, static_cast<size_t>(got - written));
                if (now < 0 && errno == EINTR) continue;
                if (now <= 0) return false;
                written += now;
            }
        }
    };
    if (!copied() || ::fsync(output.get()) != 0) {
        ::unlink(to);
        return false;
    }
    return true;
}

// Moves `from` to `to`, never replacing a file that came to `to` meanwhile: a link and an unlink;
// where the file system has no links (a FAT drive), a rename that replaces nothing; where the two
// lie on different file systems, a copy made as a new file.
bool moveWithoutReplacing(const char* from, const char* to) {
    if (::link(from, to) == 0) {
        ::unlink(from);
        return true;
    }
    if (errno == EEXIST) {
        return false;
    }
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EXDEV && errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    if (!copyAsNewFile(from, to)) {
        return false;
    }
    ::unlink(from);
    return true;
}

// The entry beside a file in the trash's "files" folder: "info/<name>.trashinfo".
QString trashInfoOf(const QString& inTrash) {
    const QFileInfo trashed(inTrash);
    return QDir(trashed.absolutePath() + QStringLiteral("/../info"))
        .absoluteFilePath(trashed.fileName() + QStringLiteral(".trashinfo"));
}

// File managers read a trash entry's original path escaped as in URLs; Qt writes it as it is,
// so a file manager would restore "50%41 off.zvs" as "50A off.zvs". A value that Qt already
// escaped differs from the raw path and is left alone.
void encodeOriginalPath(const QString& inTrash, const QString& original) {
    const QString info = trashInfoOf(inTrash);
    QFile reading(info);
    if (!reading.open(QIODevice::ReadOnly)) {
        return;
    }
    QList<QByteArray> lines = reading.readAll().split('\n');
    reading.close();
    const QByteArray raw = original.toUtf8();
    bool changed = false;
    for (QByteArray& line : lines) {
        if (!line.startsWith("Path=")) {
            continue;
        }
        const QByteArray value = line.mid(5);
        // A trash on another disk holds the path relative to that disk's top folder.
        if (value == raw || (!value.startsWith('/') && raw.endsWith('/' + value))) {
            line = "Path=" + QUrl::toPercentEncoding(QString::fromUtf8(value), "/");
            changed = changed || value != line.mid(5);
        }
    }
    if (!changed) {
        return;
    }
    QSaveFile writing(info);
    if (writing.open(QIODevice::WriteOnly)) {
        writing.write(lines.join('\n'));
        writing.commit();
    }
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
    if (!moveToTrash(path).has_value()) {
        if (dialogs.report) {
            dialogs.report("Cannot move \"" + name.toStdString() + "\" to the trash.");
        }
        return false;
    }
    return true;
}

std::optional<std::string> moveToTrash(const std::string& path) {
    const QString file = QString::fromStdString(path);
    if (!present(file)) {
        return std::nullopt;
    }
    // Without the data folder Qt builds a trash folder in the working folder and reports
    // success, leaving the file where the file manager never looks.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!data.isEmpty()) {
        QDir().mkpath(data);
    }
    const QString original = QFileInfo(file).absoluteFilePath();
    QString inTrash;
    if (!QFile::moveToTrash(file, &inTrash)) {
        return std::nullopt;
    }
    // A trash that Qt cannot set up (a file where its folder belongs, say) becomes "files" and
    // "info" in the working folder, with success reported: the file goes back where it was.
    if (QFileInfo(inTrash).isRelative()) {
        const QString strayFiles = QFileInfo(inTrash).absolutePath();
        restoreFromTrash(QFileInfo(inTrash).absoluteFilePath().toStdString(),
                         original.toStdString());
        QDir().rmdir(strayFiles);
        QDir().rmdir(QFileInfo(strayFiles + QStringLiteral("/../info")).absoluteFilePath());
        return std::nullopt;
    }
    encodeOriginalPath(inTrash, original);
    if (present(file)) {
        return std::nullopt;
    }
    return inTrash.toStdString();
}

bool restoreFromTrash(const std::string& inTrash, const std::string& original) {
    if (!moveWithoutReplacing(inTrash.c_str(), original.c_str())) {
        return false;
    }
    QFile::remove(trashInfoOf(QString::fromStdString(inTrash)));
    return true;
}

}  // namespace platform::trash
