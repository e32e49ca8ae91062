// Taking a picture-set file from the command line into the program folder.
#include "shell/CommandLine.h"

#include "platform/folders/Folders.h"
#include "shell/SetFileImport.h"

namespace shell {

QString pictureSetFromCommandLine(const QStringList& arguments,
                                  const std::filesystem::path& programFolder) {
    QString text = arguments.join(QLatin1Char(' '));
    if (text.startsWith(QLatin1Char('"'))) {
        text = text.mid(1, text.size() - 2);
    }
    if (!text.endsWith(QStringLiteral(".zvs"), Qt::CaseInsensitive)) {
        return {};
    }
    const std::filesystem::path source = text.toStdString();
    const std::filesystem::path fileName = source.filename();
    if (fileName.empty()) {
        return {};
    }
    if (!platform::folders::isDirectlyIn(source, programFolder)) {
        if (!importSetFile(source, programFolder)) {
            return {};
        }
    }
    const QString name = QString::fromStdString(fileName.string());
    return name.left(name.size() - 4);
}

}  // namespace shell
