// The translators of the player's language, loaded from the program's resources and from Qt.
#include "platform/translations/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform::translations {

namespace {

// Loads the best file for the locale's languages; an unused translator is dropped at once, so
// that only real translations take part in the lookups.
void install(const QString& catalog, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(), catalog, QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace

void installTranslations(const QStringList& catalogs) {
    if (QCoreApplication::instance() == nullptr) return;
    // The C and POSIX locales ask for the source texts themselves, whatever LANGUAGE says.
    if (QLocale().language() == QLocale::C) return;
    install(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (const QString& catalog : catalogs) install(catalog, QLatin1String(CatalogFolder));
}

}  // namespace platform::translations
