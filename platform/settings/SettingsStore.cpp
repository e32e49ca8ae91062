// The settings store over QSettings, with the file's lines read and written by our own INI rules.
#include "platform/settings/SettingsStore.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <utility>

#include "platform/folders/UserFolders.h"
#include "platform/qttext/QtText.h"
#include "platform/settings/IniText.h"

namespace platform::settings {

namespace {

// QSettings keeps the locking, the merge with other writers and the atomic replacement of the
// file; the lines themselves are ours, so that no quote runs across lines and every program
// reads the file the same way. A key of the section "General" has no group part.
bool readIni(QIODevice& device, QSettings::SettingsMap& map) {
    const QByteArray bytes = device.readAll();
    for (const IniEntry& entry :
         readIniText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        const QString key = qttext::toQString(entry.key);
        map.insert(entry.section == "General" ? key : qttext::toQString(entry.section) + '/' + key,
                   qttext::toQString(entry.value));
    }
    return true;
}

bool writeIni(QIODevice& device, const QSettings::SettingsMap& map) {
    std::vector<IniEntry> entries;
    for (auto at = map.cbegin(); at != map.cend(); ++at) {
        const qsizetype slash = at.key().indexOf('/');
        entries.push_back({slash < 0 ? std::string("General") : at.key().left(slash).toStdString(),
                           at.key().mid(slash + 1).toStdString(),
                           at.value().toString().toStdString()});
    }
    const std::string text = writeIniText(entries);
    return device.write(text.data(), static_cast<qint64>(text.size())) ==
           static_cast<qint64>(text.size());
}

QSettings::Format iniFormat() {
    static const QSettings::Format format = QSettings::registerFormat("conf", readIni, writeIni);
    return format;
}

}  // namespace

struct SettingsStore::Store {
    Store(const std::filesystem::path& file, const QString& groupName)
        : group(groupName), path(file) {
        if (!file.empty()) settings.emplace(QString::fromStdString(file.string()), iniFormat());
    }

    QString key(const QString& name) const { return group + '/' + name; }

    // The spelling under which `name` is stored: the same spelling first, else any spelling
    // that differs only in case, as keys of the Windows store compared.
    std::optional<QString> storedKey(const QString& name) const {
        if (!settings) return std::nullopt;
        if (settings->contains(key(name))) return key(name);
        settings->beginGroup(group);
        const QStringList keys = settings->childKeys();
        settings->endGroup();
        for (const QString& stored : keys) {
            if (stored.compare(name, Qt::CaseInsensitive) == 0) return key(stored);
        }
        return std::nullopt;
    }

    // Without a home folder there is no file: values live for this run only and every write
    // is reported as failed.
    mutable std::optional<QSettings> settings;
    QVariantMap unstored;
    QString group;
    std::filesystem::path path;
};

SettingsStore::SettingsStore(std::string_view company, std::string_view application)
    : m_store(std::make_unique<Store>(platform::folders::settingsFile(company, application),
                                      qttext::toQString(application))) {}

SettingsStore::SettingsStore(std::unique_ptr<Store> store) : m_store(std::move(store)) {}

SettingsStore SettingsStore::inFile(const std::filesystem::path& file, std::string_view group) {
    return SettingsStore(std::make_unique<Store>(file, qttext::toQString(group)));
}

SettingsStore::~SettingsStore() = default;
SettingsStore::SettingsStore(SettingsStore&&) noexcept = default;
SettingsStore& SettingsStore::operator=(SettingsStore&&) noexcept = default;

std::string SettingsStore::ReadSetting(std::string_view key, std::string_view fallback) const {
    const QString name = qttext::toQString(key);
    if (!m_store->settings) {
        const auto found = m_store->unstored.constFind(name.toLower());
        return found == m_store->unstored.cend() ? std::string(fallback)
                                                 : found->toString().toStdString();
    }
    const auto stored = m_store->storedKey(name);
    return stored ? m_store->settings->value(*stored).toString().toStdString()
                  : std::string(fallback);
}

void SettingsStore::WriteSetting(std::string_view key, std::string_view value) {
    const QString name = qttext::toQString(key);
    const QString text = qttext::toQString(value);
    if (!m_store->settings) {
        m_store->unstored.insert(name.toLower(), text);
        return;
    }
    QSettings& settings = *m_store->settings;
    // The same text again changes nothing; skipping it spares a locked rewrite of the file
    // (every new deal stores the current picture set).
    const auto stored = m_store->storedKey(name);
    if (stored == m_store->key(name) && settings.value(*stored).toString() == text) {
        return;
    }
    // The key is written in the caller's spelling; one that differs only in case goes.
    if (stored && *stored != m_store->key(name)) settings.remove(*stored);
    settings.setValue(m_store->key(name), text);
    // Without an event loop nothing would write the change until the store goes away.
    if (QCoreApplication::instance() == nullptr) {
        settings.sync();
    }
}

bool SettingsStore::flush() {
    if (!m_store->settings) return false;
    m_store->settings->sync();
    return m_store->settings->status() == QSettings::NoError;
}

std::filesystem::path SettingsStore::file() const { return m_store->path; }

}  // namespace platform::settings
