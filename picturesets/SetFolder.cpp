// Listing, finding and preparing set files; emptying the scratch folder.
#include "picturesets/SetFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "picturesets/SetNames.h"

namespace picturesets {

namespace {

QFileInfoList setFiles(const QDir& folder) {
    // Name filters of QDir match without regard to case unless told otherwise.
    return folder.entryInfoList({QStringLiteral("*") + SetFileEnding}, QDir::Files);
}

}  // namespace

QStringList setNames(const QString& programFolder) {
    QStringList names;
    for (const QFileInfo& file : setFiles(QDir(programFolder))) {
        names.append(file.fileName().chopped(4));
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

QString setFilePath(const QString& programFolder, const QString& name) {
    const QDir folder(programFolder);
    const QString fileName = name + SetFileEnding;
    const QString exact = folder.filePath(fileName);
    if (QFileInfo(exact).isFile()) {
        return exact;
    }
    for (const QFileInfo& file : setFiles(folder)) {
        if (file.fileName().compare(fileName, Qt::CaseInsensitive) == 0) {
            return file.filePath();
        }
    }
    return exact;
}

bool setExists(const QString& programFolder, const QString& name) {
    const QDir folder(programFolder);
    if (!folder.exists() || !folder.isReadable()) {
        return true;
    }
    const QString fileName = name + SetFileEnding;
    // Any entry of that name in the folder, a file or not, takes the name.
    const QStringList all = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString& entry : all) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

void resetAttributes(const QString& path) {
    const QFileInfo info(path);
    if (info.isFile()) {
        QFile::setPermissions(path, info.permissions() | QFile::ReadOwner | QFile::WriteOwner);
    }
}

void emptyFolder(const QString& folder) {
    QDir directory(folder);
    const QStringList files = directory.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& file : files) {
        directory.remove(file);
    }
}

}  // namespace picturesets
