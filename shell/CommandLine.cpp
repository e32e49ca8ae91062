// Taking a picture-set file from the command line into the program folder.
#include "shell/CommandLine.h"

#include <QChar>

#include "platform/folders/Folders.h"
#include "shell/SetFileImport.h"

namespace shell {

namespace {

// Turns the program's arguments into the name of a picture set, first having the file imported
// when it lies elsewhere or its name cannot be shown as it is. The arguments become one text,
// which must end in the set ending; the result then carries a set name, a refusal, or neither.
bool hasSetEnding(const std::string& text) {
    return text.size() >= 4 && QString::fromLatin1(text.substr(text.size() - 4))
                                       .compare(QStringLiteral(".zvs"), Qt::CaseInsensitive) == 0;
}

}  // namespace

CommandLineSet pictureSetFromCommandLine(const std::vector<std::string>& arguments,
                                         const std::filesystem::path& programFolder) {
    std::string text;
    // Joining restores a path that was split at its blanks: "my" and "set.zvs" become "my
    // set.zvs".
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        text += (at == 0 ? "" : " ") + arguments[at];
    }
    if (!text.empty() && text.front() == '"') {
        text = text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string();
    }
    if (!hasSetEnding(text)) {
        return {};
    }
    const std::filesystem::path source = text;
    const std::string fileName = source.filename().string();
    if (fileName.empty()) {
        return {};
    }
    const std::string shownName = showableFileName(fileName);
    // A file already in the folder is still imported when its shown name differs from its real
    // one.
    if (shownName != fileName || !platform::folders::isDirectlyIn(source, programFolder)) {
        const QString refused = importSetFile(source, programFolder, shownName);
        if (!refused.isEmpty()) {
            // Both values go into one arg call, so a "%2" within the file name is not taken for a
            // marker.
            return {QString(), QStringLiteral("The set file \"%1\" was not taken: %2.\r\rThe "
                                              "pictures stay as they are.")
                                   .arg(QString::fromStdString(shownName), refused)};
        }
    }
    const QString name = QString::fromStdString(shownName);
    // Drops the four characters of the ending: "Hearts.zvs" gives "Hearts".
    return {name.left(name.size() - 4), QString()};
}

}  // namespace shell
