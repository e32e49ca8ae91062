// The settings store over QSettings in INI format.
#include "platform/settings/SettingsStore.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

namespace platform::settings {

namespace {

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

struct SettingsStore::Store {
    Store(const QString& file, const QString& groupName)
        : settings(file, QSettings::IniFormat), group(groupName) {}

    QString key(std::string_view name) const { return group + QLatin1Char('/') + toQString(name); }

    QSettings settings;
    QString group;
};

// The file that QSettings' native format names on Linux, spelled out so that the path does not
// depend on the platform's choice of format or extension.
SettingsStore::SettingsStore(std::string_view company, std::string_view application)
    : m_store(std::make_unique<Store>(
          QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
              QLatin1Char('/') + toQString(company) + QLatin1Char('/') + toQString(application) +
              QStringLiteral(".conf"),
          toQString(application))) {}

SettingsStore::SettingsStore(std::unique_ptr<Store> store) : m_store(std::move(store)) {}

SettingsStore SettingsStore::inFile(const std::filesystem::path& file, std::string_view group) {
    return SettingsStore(
        std::make_unique<Store>(QString::fromStdString(file.string()), toQString(group)));
}

SettingsStore::~SettingsStore() = default;
SettingsStore::SettingsStore(SettingsStore&&) noexcept = default;
SettingsStore& SettingsStore::operator=(SettingsStore&&) noexcept = default;

std::string SettingsStore::ReadSetting(std::string_view key, std::string_view fallback) const {
    const QVariant value = m_store->settings.value(m_store->key(key));
    if (!value.isValid()) {
        return std::string(fallback);
    }
    // A hand-edited value with an unquoted comma reads back as a list: keep it as the text it was.
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join(QStringLiteral(", ")).toStdString();
    }
    return value.toString().toStdString();
}

void SettingsStore::WriteSetting(std::string_view key, std::string_view value) {
    const QString name = m_store->key(key);
    const QString text = toQString(value);
    // The same text again changes nothing; skipping it spares a locked rewrite of the file
    // (every new deal stores the current picture set).
    const QVariant stored = m_store->settings.value(name);
    if (stored.isValid() && stored.typeId() == QMetaType::QString && stored.toString() == text) {
        return;
    }
    m_store->settings.setValue(name, text);
    // Without an event loop nothing would write the change until the store goes away.
    if (QCoreApplication::instance() == nullptr) {
        m_store->settings.sync();
    }
}

bool SettingsStore::flush() {
    m_store->settings.sync();
    return m_store->settings.status() == QSettings::NoError;
}

std::filesystem::path SettingsStore::file() const {
    return std::filesystem::path(m_store->settings.fileName().toStdString());
}

}  // namespace platform::settings
