// The per-user settings store: text values by company name, application title and key.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform::settings {

// One store over a plain INI file that QSettings' INI format also reads: the group is the
// application title and every value is plain text. The game store lives in the file that
// platform::folders::settingsFile names, $XDG_CONFIG_HOME/<company>/<application>.conf, with the
// group [<application>]; both front ends use it. Keys compare without regard to case.
// No Qt type appears here, so that a plain C++ front end can share the store.
class SettingsStore {
public:
    SettingsStore(std::string_view company, std::string_view application);
    // A store in a given file with a given group (tools and tests).
    static SettingsStore inFile(const std::filesystem::path& file, std::string_view group);
    ~SettingsStore();
    SettingsStore(SettingsStore&&) noexcept;
    SettingsStore& operator=(SettingsStore&&) noexcept;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The stored text under `key` (in any case), or `fallback` when there is none.
    std::string ReadSetting(std::string_view key, std::string_view fallback) const;
    // Stores `value` under `key` in this spelling, replacing an earlier value in any case. A file
    // that cannot be read is never written over. The file is rewritten shortly after
    // (from the event loop, or at the latest when the store goes); a failed write is reported by
    // flush() and never stops the caller.
    void WriteSetting(std::string_view key, std::string_view value);
    // Writes pending changes now; false when the file could not be written.
    bool flush();

    // The settings file; empty when no home folder is known (nothing is then stored).
    std::filesystem::path file() const;

private:
    struct Store;
    explicit SettingsStore(std::unique_ptr<Store> store);
    std::unique_ptr<Store> m_store;
};

}  // namespace platform::settings
