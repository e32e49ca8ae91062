// The score table window: a level list, the table and Close.
#include "shell/BestScoresForm.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "game/Board.h"
#include "game/NumberFormat.h"

namespace shell {

// Shows one level's scores at a time and lets an entry be replayed. The constructor builds the
// widgets, connects the signals and ends in showLevel, which reaches fill either directly or
// through the level list's signal. fill asks the reader callback for the level's entries and keeps
// them in m_entries, where index and table row match; the replay handler and updateReplayButton
// rely on that match to find the entry for the current row. The level is the list's index plus
// game::MinLevel wherever it is passed out.
BestScoresForm::BestScoresForm(QWidget* owner, TableReader readTable, int level,
                               ReplayRequest replay)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_readTable(std::move(readTable)),
      m_replay(std::move(replay)),
      m_level(new QComboBox(this)),
      m_table(new QTableWidget(game::ScoreTableSize, 4, this)),
      m_emptyNote(new QLabel(QCoreApplication::translate(
                                 "BestScoresForm", "No scored game has ended at this level yet."),
                             this)),
      m_closeButton(new QPushButton(QCoreApplication::translate("BestScoresForm", "Close"), this)),
      m_replayButton(
          new QPushButton(QCoreApplication::translate("BestScoresForm", "Replay"), this)) {
    setObjectName(QStringLiteral("BestScoresForm"));
    setWindowTitle(QCoreApplication::translate("BestScoresForm", "Best Scores"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    // Levels go in ascending order without gaps, because index plus game::MinLevel is how the
    // level is read back later.
    for (int shapes = game::MinLevel; shapes <= game::MaxLevel; ++shapes) {
        m_level->addItem(QString::number(shapes));
    }
    auto* shapesLabel = new QLabel(QCoreApplication::translate("BestScoresForm", "&Shapes"), this);
    shapesLabel->setBuddy(m_level);
    m_table->setHorizontalHeaderLabels(
        {QCoreApplication::translate("BestScoresForm", "Score"),
         QCoreApplication::translate("BestScoresForm", "Date and Time"),
         QCoreApplication::translate("BestScoresForm", "Moves"),
         QCoreApplication::translate("BestScoresForm", "Deal")});
    m_table->setAccessibleName(QCoreApplication::translate("BestScoresForm", "Best scores"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    QHeaderView* columns = m_table->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for all columns, which would otherwise overwrite this one. The date
    // column takes up the spare width.
    columns->setSectionResizeMode(1, QHeaderView::Stretch);
    // All ten rows in sight, without a scroll bar.
    QHeaderView* rows = m_table->verticalHeader();
    // Row height follows the font, and the fixed mode stops rows from growing past the minimum
    // height worked out below.
    rows->setDefaultSectionSize(fontMetrics().height() + 8);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Header, rows and both frame edges: a 25-pixel header, ten 24-pixel rows and a 1-pixel frame
    // need 25 + 240 + 2 = 267 pixels.
    m_table->setMinimumHeight(columns->sizeHint().height() +
                              game::ScoreTableSize * rows->defaultSectionSize() +
                              2 * m_table->frameWidth());

    auto* top = new QHBoxLayout;
    top->addWidget(shapesLabel);
    top->addWidget(m_level);
    top->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_emptyNote);
    bottom->addStretch();
    bottom->addWidget(m_replayButton);
    bottom->addWidget(m_closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_table);
    layout->addLayout(bottom);
    setTabOrder(m_level, m_table);
    setTabOrder(m_table, m_replayButton);
    setTabOrder(m_replayButton, m_closeButton);
    // Without a replay callback the button stays hidden, whatever fill later does to its enabled
    // state.
    m_replayButton->setVisible(static_cast<bool>(m_replay));
    m_closeButton->setDefault(true);
    resize(420, sizeHint().height());

    // Connected after the list is filled, since the first item added changes the current index and
    // would already run fill. This way the table is read once during construction, by showLevel.
    connect(m_level, &QComboBox::currentIndexChanged, this, [this] { fill(); });
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(m_table, &QTableWidget::itemSelectionChanged, this,
            &BestScoresForm::updateReplayButton);
    connect(m_replayButton, &QPushButton::clicked, this, [this] {
        const int row = m_table->currentRow();
        // currentRow is -1 when there is no current cell, and rows past the last entry exist but
        // are blank. Calling an empty callback would throw.
        if (!m_replay || row < 0 || row >= static_cast<int>(m_entries.size())) return;
        m_replay(m_level->currentIndex() + game::MinLevel,
                 m_entries[static_cast<std::size_t>(row)]);
    });
    showLevel(level);
}

void BestScoresForm::showLevel(int level) {
    // Out-of-range levels go to the nearest end: with levels 3 to 10, level 5 gives index 2 and
    // level 12 gives index 7.
    const int index = std::clamp(level, game::MinLevel, game::MaxLevel) - game::MinLevel;
    if (m_level->currentIndex() == index) {
        // Setting the index it already has emits no signal, so the table has to be read again
        // here; in the other branch the signal does it.
        fill();
    } else {
        m_level->setCurrentIndex(index);
    }
}

void BestScoresForm::fill() {
    m_entries = m_readTable(m_level->currentIndex() + game::MinLevel);
    const std::vector<game::ScoreEntry>& entries = m_entries;
    // Keeps the headers and the row count, and blanks rows left over from a longer table.
    m_table->clearContents();
    // Entries beyond the table's rows stay in m_entries but are not shown.
    for (int row = 0; row < static_cast<int>(entries.size()) && row < m_table->rowCount(); ++row) {
        const game::ScoreEntry& entry = entries[static_cast<std::size_t>(row)];
        const auto cell = [](const QString& text, Qt::Alignment alignment) {
            // setItem hands the item over to the table, which deletes it.
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(alignment | Qt::AlignVCenter);
            return item;
        };
        m_table->setItem(row, 0,
                         cell(QString::fromStdString(game::formatCount(
                                  entry.score, QLocale().groupSeparator().toStdString())),
                              Qt::AlignRight));
        m_table->setItem(row, 1, cell(QString::fromStdString(entry.when), Qt::AlignLeft));
        m_table->setItem(row, 2, cell(QString::number(entry.moves), Qt::AlignRight));
        // A deal number of zero or less leaves the cell blank, and updateReplayButton refuses the
        // same entries.
        m_table->setItem(
            row, 3, cell(entry.deal > 0 ? QString::number(entry.deal) : QString(), Qt::AlignRight));
    }
    m_emptyNote->setVisible(entries.empty());
    // New entries can land under an unchanged selection, which sends no signal, so the button is
    // brought up to date here.
    updateReplayButton();
}

void BestScoresForm::updateReplayButton() {
    const int row = m_table->currentRow();
    // The range tests come first because they guard the index into m_entries; the last row of a
    // half-filled table can be current too.
    m_replayButton->setEnabled(row >= 0 && row < static_cast<int>(m_entries.size()) &&
                               m_entries[static_cast<std::size_t>(row)].deal > 0);
}

}  // namespace shell
