// Choosing the texts of the player's language at start, with English wherever one is missing.
#pragma once

#include <QString>
#include <QStringList>

namespace platform::translations {

// Installs, for the locale's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), the translators of
// the named catalogs that the program carries as resources (":/i18n/CATALOG_LANG.qm") and of
// Qt's own texts (the buttons of message boxes and file dialogs) from the system's Qt. A catalog
// with no file for the language leaves its texts in English, the source language. Needs the
// application object; the translators live as long as it does.
void installTranslations(const QStringList& catalogs);

// The folder inside the resources where the catalogs lie.
inline constexpr char CatalogFolder[] = ":/i18n";

}  // namespace platform::translations
