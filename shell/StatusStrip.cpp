// The controls of the status strip at their design places.
#include "shell/StatusStrip.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "game/Board.h"
#include "shell/CounterBox.h"

namespace shell {

namespace {

CounterBox* makeCounter(QWidget* parent, const QString& designText) {
    return new CounterBox(designText, parent);
}

}  // namespace

StatusStrip::StatusStrip(const Twips& twips, QWidget* parent)
    : QFrame(parent),
      m_twips(twips),
      m_resetButton(new QPushButton(QStringLiteral("Reset"), this)),
      m_shapesLabel(new QLabel(QStringLiteral("Shapes"), this)),
      m_level(new QComboBox(this)),
      m_shapesLeft(makeCounter(this, QStringLiteral("9,999"))),
      m_playLabel(new QLabel(QStringLiteral("Play"), this)),
      m_playScore(makeCounter(this, QStringLiteral("999,999"))),
      m_scoreLabel(new QLabel(QStringLiteral("Score"), this)),
      m_totalScore(makeCounter(this, QStringLiteral("999,999"))),
      m_bestLabel(new QLabel(QStringLiteral("Best"), this)),
      m_bestScore(makeCounter(this, QStringLiteral("999,999"))),
      m_helpButton(new QPushButton(QStringLiteral("Rules"), this)),
      m_practiceNote(new QLabel(QStringLiteral("Practice"), this)),
      m_dealNote(new QLabel(this)) {
    setObjectName(QStringLiteral("Frame"));
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);
    for (int shapes = game::MinLevel; shapes <= game::MaxLevel; ++shapes) {
        m_level->addItem(QString::number(shapes));
    }
    m_resetButton->setObjectName(QStringLiteral("ResetButton"));
    m_level->setObjectName(QStringLiteral("Level"));
    m_shapesLeft->setObjectName(QStringLiteral("ShapesLeft"));
    m_playScore->setObjectName(QStringLiteral("PlayScore"));
    m_totalScore->setObjectName(QStringLiteral("ScoreText"));
    m_bestScore->setObjectName(QStringLiteral("BestScore"));
    m_helpButton->setObjectName(QStringLiteral("HelpButton"));
    m_practiceNote->setObjectName(QStringLiteral("PracticeNote"));
    m_practiceNote->setToolTip(
        QStringLiteral("A move was taken back: this game stores no best score."));
    m_practiceNote->hide();
    m_dealNote->setObjectName(QStringLiteral("DealNote"));
    m_dealNote->setToolTip(QStringLiteral("The number of this deal: \"Select Deal...\" in the "
                                          "Game menu deals it again."));
    m_dealNote->hide();
    for (QLabel* label : {m_shapesLabel, m_playLabel, m_scoreLabel, m_bestLabel}) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    arrange();
    resize(toPixels(8595, m_twips.perPixelX), designHeight());
}

// Left to right from the design places, moved only where the toolkit's fonts need more room than
// the design gave: a label is as wide as its text and ends a gap before its box, the Level list
// shows "10" whole, a counter shows its largest value, and no control starts before the one to
// its left ends plus the gap. All labels share one line, centred on the boxes' middle.
void StatusStrip::arrange() {
    const int gap = toPixels(60, m_twips.perPixelX);
    int right = 0;
    const auto place = [&](QWidget* control, QRect designed, int neededWidth) {
        designed.moveLeft(std::max(designed.left(), right + (right > 0 ? gap : 0)));
        designed.setWidth(std::max(designed.width(), neededWidth));
        control->setGeometry(designed);
        right = designed.right() + 1;
    };
    const auto labelWidth = [](const QLabel* label) {
        return label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin() + 1;
    };
    m_resetButton->setGeometry(design(60, 45, 795, 315));
    right = m_resetButton->geometry().right() + 1;
    place(m_shapesLabel, design(1080, 105, 0, 195), labelWidth(m_shapesLabel));
    place(m_level, design(1680, 45, 555, 315), m_level->sizeHint().width());
    place(m_shapesLeft, design(2280, 60, 555, 285), m_shapesLeft->widthForWidest());
    place(m_playLabel, design(3420, 105, 0, 195), labelWidth(m_playLabel));
    place(m_playScore, design(3780, 45, 795, 285), m_playScore->widthForWidest());
    place(m_scoreLabel, design(4740, 105, 0, 195), labelWidth(m_scoreLabel));
    place(m_totalScore, design(5220, 45, 795, 285), m_totalScore->widthForWidest());
    place(m_bestLabel, design(6240, 105, 0, 195), labelWidth(m_bestLabel));
    place(m_bestScore, design(6600, 45, 795, 285), m_bestScore->widthForWidest());
    m_helpButton->setGeometry(design(7560, 45, 795, 315));
}

// In the gap between "Best" and Rules, which grows with the window: the deal's number, then the
// practice note, each in the largest font up to the strip's own that fits its share of the gap
// (at the base size the gap is narrow).
void StatusStrip::placeNotes() {
    const int margin = toPixels(30, m_twips.perPixelX);
    int left = m_bestScore->geometry().right() + 1 + margin;
    const int gap = std::max(1, m_helpButton->x() - margin - left);
    const bool both = !m_dealNote->isHidden() && !m_practiceNote->isHidden();
    for (QLabel* note : {m_dealNote, m_practiceNote}) {
        if (note->isHidden()) continue;
        const int width = std::max(1, both ? (gap - margin) / 2 : gap);
        note->setGeometry(left, m_bestLabel->y(), width, m_bestLabel->height());
        QFont noteFont = font();
        noteFont.setItalic(note == m_practiceNote);
        while (noteFont.pointSizeF() > 4.5 &&
               QFontMetrics(noteFont).horizontalAdvance(note->text()) > width) {
            noteFont.setPointSizeF(noteFont.pointSizeF() - 0.5);
        }
        note->setFont(noteFont);
        left += width + margin;
    }
}

QRect StatusStrip::design(double left, double top, double width, double height) const {
    return m_twips.rect(left, top, width, height);
}

int StatusStrip::designHeight() const { return toPixels(FrameHeight, m_twips.perPixelY); }

void StatusStrip::placeHelpButton() {
    const int left = width() - (m_resetButton->x() + m_helpButton->width());
    m_helpButton->move(left, m_helpButton->y());
    placeNotes();
}

void StatusStrip::showPractice(bool practice) {
    m_practiceNote->setVisible(practice);
    placeNotes();
}

void StatusStrip::showDealNumber(int number) {
    m_dealNote->setText(number > 0 ? QStringLiteral("Deal %1").arg(number) : QString());
    m_dealNote->setVisible(number > 0);
    placeNotes();
}

CounterBox* StatusStrip::counter(game::Counter counter) const {
    switch (counter) {
        case game::Counter::ShapesLeft:
            return m_shapesLeft;
        case game::Counter::PlayScore:
            return m_playScore;
        case game::Counter::TotalScore:
            return m_totalScore;
        case game::Counter::BestScore:
            break;
    }
    return m_bestScore;
}

}  // namespace shell
