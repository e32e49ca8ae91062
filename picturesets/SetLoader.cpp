// Reads a set file's picture entries into twelve pictures.
#include "picturesets/SetLoader.h"

#include <time.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <vector>

#include "picturesets/PictureFile.h"
#include "picturesets/SetFolder.h"
#include "platform/archive/Archive.h"

namespace picturesets {

namespace {

std::chrono::nanoseconds threadProcessorTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// What is left of a load's budget as its entries are unpacked and decoded.
class BudgetLeft {
public:
    explicit BudgetLeft(const LoadBudget& budget)
        : m_budget(budget),
          m_unpacked(budget.unpackedBytes),
          m_decoding(budget.decodingBytes),
          m_start(threadProcessorTime()) {}

    bool exhausted() const {
        return m_unpacked == 0 || threadProcessorTime() - m_start > m_budget.processorTime;
    }
    std::uint64_t unpackBound(const platform::archive::Entry& entry) const {
        return std::min({entry.size, MaxEntryBytes, m_unpacked});
    }
    void unpacked(std::uint64_t bytes) { m_unpacked -= std::min(bytes, m_unpacked); }
    // Takes what decoding one picture costs when it fits what is left; false leaves the picture
    // undecoded, so that no single entry overruns the load's budget.
    bool takeDecoding(const DecodingCost& cost) {
        const std::chrono::nanoseconds used = threadProcessorTime() - m_start;
        const std::chrono::nanoseconds left = m_budget.processorTime - used;
        if (cost.bytes > m_decoding || left.count() < 0 ||
            cost.work > static_cast<std::uint64_t>(left / TimePerWork)) {
            return false;
        }
        m_decoding -= cost.bytes;
        return true;
    }
    QSize pictureSize() const { return m_budget.pictureSize; }

private:
    const LoadBudget& m_budget;
    std::uint64_t m_unpacked;
    std::uint64_t m_decoding;
    std::chrono::nanoseconds m_start;
};

// The picture of one extracted entry, if it is a picture of a set's kinds and fits the budget.
std::optional<QImage> decodeEntry(const QString& file, BudgetLeft& budget) {
    const auto header = readPictureHeader(file, setPictureKinds());
    if (!header || !header->size.isValid()) {
        return std::nullopt;
    }
    const auto cost = decodingCost(*header, budget.pictureSize());
    if (!cost || !budget.takeDecoding(*cost)) {
        return std::nullopt;
    }
    return decodePicture(*header, budget.pictureSize());
}

// The first picture that loads, trying the entries from the last to the first.
std::optional<QImage> loadPosition(const platform::archive::Archive& set,
                                   const std::vector<platform::archive::Entry>& entries,
                                   const QDir& scratch, BudgetLeft& budget) {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (budget.exhausted()) {
            return std::nullopt;
        }
        const QString file = scratch.filePath(QString::fromStdString(entry->name));
        const std::uint64_t bound = budget.unpackBound(*entry);
        const bool extracted = !set.extract(*entry, scratch.path().toStdString(), bound);
        budget.unpacked(extracted ? static_cast<std::uint64_t>(QFileInfo(file).size()) : bound);
        std::optional<QImage> picture = extracted ? decodeEntry(file, budget) : std::nullopt;
        // One extracted entry at a time: names that differ only in case would otherwise pile up
        // hundreds of bounded entries in the scratch folder.
        QFile::remove(file);
        if (picture) {
            return picture;
        }
    }
    return std::nullopt;
}

}  // namespace

LoadedPictures loadSetPictures(const QString& setFile, const QString& scratchFolder,
                               const LoadBudget& budget) {
    LoadedPictures pictures;
    resetAttributes(setFile);
    {
        platform::archive::Archive set;
        if (!set.open(setFile.toStdString(), platform::archive::Mode::ReadOnly)) {
            std::array<std::vector<platform::archive::Entry>, PictureCount> candidates;
            for (const platform::archive::Entry& entry : set.entries()) {
                if (const auto position = positionOfEntry(QString::fromStdString(entry.name))) {
                    candidates[static_cast<std::size_t>(*position)].push_back(entry);
                }
            }
            BudgetLeft left(budget);
            const QDir scratch(scratchFolder);
            for (std::size_t position = 0; position < candidates.size(); ++position) {
                pictures[position] = loadPosition(set, candidates[position], scratch, left);
            }
            set.close();
        }
    }
    emptyFolder(scratchFolder);
    return pictures;
}

}  // namespace picturesets
