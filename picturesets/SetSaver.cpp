// Replaces the entries of the changed positions in a set file.
#include "picturesets/SetSaver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "picturesets/SetFolder.h"

namespace picturesets {

namespace {

// Saving opens the set file once and handles the changed positions one after another: each picture
// is first written to the scratch folder under its letter, then takes the place of that letter's
// entries in the archive. Errors travel up as optional values, where an empty one means success.
// The scratch files must outlive the closing of the archive, so the folder is emptied last,
// whether or not the save succeeded.
platform::archive::Error fileError(const QString& text) {
    return platform::archive::Error{platform::archive::FileSystem, text.toStdString()};
}

// Puts the replacement's picture into the scratch folder under the letter's entry name.
std::optional<platform::archive::Error> prepareScratchFile(const Replacement& replacement,
                                                           const QString& target) {
    // QFile::copy refuses to overwrite, so a file left under this name would make the copy fail.
    QFile::remove(target);
    if (replacement.kind == Replacement::Kind::File) {
        if (!QFile::copy(replacement.sourcePath, target)) {
            return fileError(QCoreApplication::translate("SetSaver", "Cannot copy %1.")
                                 .arg(replacement.sourcePath));
        }
        // A copy keeps the source's permissions; the archive only needs to read it.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    } else if (!replacement.bitmap.save(
                   target, replacement.kind == Replacement::Kind::Icon ? "ICO" : "BMP")) {
        return fileError(QCoreApplication::translate("SetSaver", "Cannot write %1.").arg(target));
    }
    return std::nullopt;
}

// Swaps the letter's entries for the scratch file. Matching takes the first two characters in any
// letter case and ignores the ending, so adding "C.ico" first removes both "C.bmp" and "c.gif".
std::optional<platform::archive::Error> replaceEntry(platform::archive::Archive& set, QChar letter,
                                                     const QString& scratchFile) {
    const QString start = QString(letter) + u'.';
    // Counting down keeps the positions still to be visited valid after a removal.
    for (int position = set.count() - 1; position >= 0; --position) {
        const QString name = QString::fromStdString(set.item(position)->name);
        if (name.left(2).toUpper() == start) {
            if (auto error = set.remove(position)) {
                return error;
            }
        }
    }
    return set.add(scratchFile.toStdString(), 9);
}

std::optional<platform::archive::Error> writeReplacements(platform::archive::Archive& set,
                                                          const QDir& scratch,
                                                          const Replacements& replacements) {
    for (int position = 0; position < PictureCount; ++position) {
        const Replacement& replacement = replacements[static_cast<std::size_t>(position)];
        if (replacement.kind == Replacement::Kind::None) {
            continue;
        }
        const QChar letter = letterOf(position);
        // A chosen file keeps its last four characters, letter case included: "cat.JPG" at
        // position 2 becomes "C.JPG". This relies on a source path that ends in a full stop and
        // three letters.
        const QString ending =
            replacement.kind == Replacement::Kind::File   ? replacement.sourcePath.right(4)
            : replacement.kind == Replacement::Kind::Icon ? QStringLiteral(".ico")
                                                          : QStringLiteral(".bmp");
        const QString scratchFile = scratch.filePath(QString(letter) + ending);
        if (auto error = prepareScratchFile(replacement, scratchFile)) {
            return error;
        }
        if (auto error = replaceEntry(set, letter, scratchFile)) {
            return error;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<platform::archive::Error> saveReplacements(const QString& setFile,
                                                         const QString& scratchFolder,
                                                         const Replacements& replacements) {
    std::optional<platform::archive::Error> failure;
    // Must come before the open, which asks for write access.
    resetAttributes(setFile);
    {
        platform::archive::Archive set;
        failure = set.open(setFile.toStdString(), platform::archive::Mode::ReadWrite);
        if (!failure) {
            failure = writeReplacements(set, QDir(scratchFolder), replacements);
            // The scratch files are read while the archive is written, before they go.
            auto closing = set.close();
            // An earlier failure outranks one from closing, so the caller learns what went wrong
            // first.
            if (!failure) {
                failure = std::move(closing);
            }
        }
    }
    emptyFolder(scratchFolder);
    return failure;
}

}  // namespace picturesets
