// The controls of the status strip at their places in twips.
#include "shell/StatusStrip.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "game/Board.h"
#include "shell/CounterBox.h"

namespace shell {

namespace {

// From the Score box to the "Best" label, in twips.
constexpr double NoteSpacing = 225;

CounterBox* makeCounter(QWidget* parent, const QString& designText) {
    return new CounterBox(designText, parent);
}

}  // namespace

StatusStrip::StatusStrip(const Twips& twips, QWidget* parent)
    : QFrame(parent),
      m_twips(twips),
      m_resetButton(new QPushButton(QCoreApplication::translate("StatusStrip", "Reset"), this)),
      m_shapesLabel(new QLabel(QCoreApplication::translate("StatusStrip", "Shapes"), this)),
      m_level(new QComboBox(this)),
      m_shapesLeft(makeCounter(this, QStringLiteral("9,999"))),
      m_playLabel(new QLabel(QCoreApplication::translate("StatusStrip", "Play"), this)),
      m_playScore(makeCounter(this, QStringLiteral("999,999"))),
      m_scoreLabel(new QLabel(QCoreApplication::translate("StatusStrip", "Score"), this)),
      m_totalScore(makeCounter(this, QStringLiteral("999,999"))),
      m_bestLabel(new QLabel(QCoreApplication::translate("StatusStrip", "Best"), this)),
      m_bestScore(makeCounter(this, QStringLiteral("999,999"))),
      m_helpButton(new QPushButton(QCoreApplication::translate("StatusStrip", "Rules"), this)),
      m_practiceNote(new QLabel(QCoreApplication::translate("StatusStrip", "Practice"), this)),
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
    m_practiceNote->setToolTip(QCoreApplication::translate(
        "StatusStrip", "A move was taken back: this game stores no best score."));
    m_practiceNote->hide();
    m_dealNote->setObjectName(QStringLiteral("DealNote"));
    m_dealNote->hide();
    describeForScreenReaders();
    for (QLabel* label : {m_shapesLabel, m_playLabel, m_scoreLabel, m_bestLabel}) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    arrange();
    resize(toPixels(8595, m_twips.perPixelX), designHeight());
}

// Names say what a counter counts, where its caption alone ("Play") would not.
void StatusStrip::describeForScreenReaders() {
    const auto describe = [](QWidget* control, const char* name, const char* description) {
        control->setAccessibleName(QCoreApplication::translate("StatusStrip", name));
        control->setAccessibleDescription(QCoreApplication::translate("StatusStrip", description));
    };
    describe(m_shapesLeft, QT_TRANSLATE_NOOP("StatusStrip", "Tiles left"),
             QT_TRANSLATE_NOOP("StatusStrip", "The tiles on the board and those still to come"));
    describe(m_playScore, QT_TRANSLATE_NOOP("StatusStrip", "Move points"),
             QT_TRANSLATE_NOOP("StatusStrip", "The points of the last move"));
    describe(m_totalScore, QT_TRANSLATE_NOOP("StatusStrip", "Score"),
             QT_TRANSLATE_NOOP("StatusStrip", "The points of this game"));
    describe(m_bestScore, QT_TRANSLATE_NOOP("StatusStrip", "Best score"),
             QT_TRANSLATE_NOOP("StatusStrip", "The best score at this number of shapes"));
    describe(m_level, QT_TRANSLATE_NOOP("StatusStrip", "Number of shapes"),
             QT_TRANSLATE_NOOP("StatusStrip", "Choosing another number deals a new game"));
    describe(m_resetButton, QT_TRANSLATE_NOOP("StatusStrip", "Reset"),
             QT_TRANSLATE_NOOP("StatusStrip", "Deals a new game"));
    describe(m_helpButton, QT_TRANSLATE_NOOP("StatusStrip", "Rules"),
             QT_TRANSLATE_NOOP("StatusStrip", "Shows the rules of the game"));
    describe(
        m_practiceNote, QT_TRANSLATE_NOOP("StatusStrip", "Practice"),
        QT_TRANSLATE_NOOP("StatusStrip", "A move was taken back: this game stores no best score."));
    m_shapesLabel->setBuddy(m_level);
    setAccessibleName(QCoreApplication::translate("StatusStrip", "Status"));
}

// Left to right from their places in twips, moved only where the toolkit's fonts need more room
// than those places give: a label is as wide as its text and ends a gap before its box, the Level
// list shows "10" whole, a counter shows its largest value, and no control starts before the one to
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

// The largest size, in half points from the strip's own down to `smallest`, at which `text` is no
// wider than `width`; `smallest` where none is. Each size measured loads a face at that size, so
// the search starts where the width at the strip's size, scaled, says the text fits, and steps
// from there: text grows with its size, so this is the size a step down from the top would find.
QFont StatusStrip::fittingNoteFont(const QString& text, int width, bool italic,
                                   double smallest) const {
    QFont noteFont = font();
    noteFont.setItalic(italic);
    const double largest = noteFont.pointSizeF();
    const int fullWidth = QFontMetrics(noteFont).horizontalAdvance(text);
    if (largest <= smallest || fullWidth <= width) {
        return noteFont;
    }
    // Step `step` is the size `largest - step / 2`; the last step is the first at `smallest` or
    // below, taken whether it fits or not.
    const int lastStep = static_cast<int>(std::ceil((largest - smallest) * 2));
    const auto sizeAt = [largest](int step) { return largest - step * 0.5; };
    const auto fitsAt = [&](int step) {
        noteFont.setPointSizeF(sizeAt(step));
        return QFontMetrics(noteFont).horizontalAdvance(text) <= width;
    };
    const double scaled = largest * std::max(width, 0) / fullWidth;
    int step = std::clamp(static_cast<int>(std::ceil((largest - scaled) * 2)), 1, lastStep);
    if (fitsAt(step)) {
        while (step > 1 && fitsAt(step - 1)) {
            --step;
        }
    } else {
        while (step < lastStep && !fitsAt(++step)) {
        }
    }
    noteFont.setPointSizeF(sizeAt(step));
    return noteFont;
}

// In the gap between "Best" and Rules, which grows with the window. Where the gap is wide, both
// notes on the labels' line; otherwise the deal's number above the practice note (which has the
// labels' line while no number shows), each in the largest font up to the strip's own that fits
// the gap. At the base size the gap is narrow: a number that does not fit with its "Deal" shows
// alone, down to a smaller font, the whole text in its tooltip. The practice note keeps its place
// while hidden.
void StatusStrip::placeNotes() {
    // With both notes hidden nothing shows on either line, and showing one places them again:
    // the test for one line, which loads the italic face, waits until then.
    const bool bothHidden = m_practiceNote->isHidden() && m_dealNote->isHidden();
    if (!bothHidden && placeNotesOnOneLine()) {
        return;
    }
    const int margin = toPixels(30, m_twips.perPixelX);
    const int left = m_bestScore->geometry().right() + 1 + margin;
    const int width = std::max(1, m_helpButton->x() - margin - left);
    const bool dealShown = !m_dealNote->isHidden();
    const QRect line = m_bestLabel->geometry();
    const QRect upper = design(0, 45, 0, 150);
    const QRect lower = design(0, 210, 0, 150);
    const auto rowOf = [&](const QRect& row) { return QRect(left, row.y(), width, row.height()); };

    m_practiceNote->setGeometry(rowOf(dealShown ? lower : line));
    // A hidden note gets its font when it shows (which places the notes again): the italic face
    // is not loaded at start-up for a note no one sees.
    if (!m_practiceNote->isHidden()) {
        m_practiceNote->setFont(fittingNoteFont(m_practiceNote->text(), width, true, 4.5));
    }
    if (!dealShown) {
        m_dealNote->setGeometry(QRect());
        return;
    }
    // The number may use half of each margin: a ten-digit number needs all the room there is.
    const int half = margin / 2;
    m_dealNote->setGeometry(left - half, upper.y(), width + 2 * half, upper.height());
    QString text = m_dealNote->toolTip();
    const int dealWidth = m_dealNote->width();
    QFont noteFont = fittingNoteFont(text, dealWidth, false, 4.5);
    if (QFontMetrics(noteFont).horizontalAdvance(text) > dealWidth) {
        text = QString::number(m_dealNumber);
        noteFont = fittingNoteFont(text, dealWidth, false, 4);
    }
    m_dealNote->setText(text);
    m_dealNote->setFont(noteFont);
    // A screen reader says the whole "Deal N", also where the strip has room for the number only.
    m_dealNote->setAccessibleName(m_dealNote->toolTip());
}

// A wide strip (a maximised window) has room for the notes in the strip's own font on the labels'
// line: "Deal N", then the practice note, each set off from what stands before it as the "Best"
// label is from the box before it. False, with nothing moved, where they do not fit so.
bool StatusStrip::placeNotesOnOneLine() {
    const int spacing = toPixels(NoteSpacing, m_twips.perPixelX);
    QFont italic = font();
    italic.setItalic(true);
    const bool dealShown = !m_dealNote->isHidden();
    const int dealWidth =
        dealShown ? QFontMetrics(font()).horizontalAdvance(m_dealNote->toolTip()) + 1 : 0;
    const int left = m_bestScore->geometry().right() + 1 + spacing;
    const int room = m_helpButton->x() - left;
    // The italic face is measured only where the deal's number leaves room for the note at all.
    const int dealNeeds = dealShown ? dealWidth + spacing : 0;
    if (room < dealNeeds + spacing) {
        return false;
    }
    const int practiceWidth = QFontMetrics(italic).horizontalAdvance(m_practiceNote->text()) + 1;
    if (room < dealNeeds + practiceWidth + spacing) {
        return false;
    }
    const QRect line = m_bestLabel->geometry();
    m_dealNote->setGeometry(dealShown ? QRect(left, line.y(), dealWidth, line.height()) : QRect());
    m_dealNote->setText(m_dealNote->toolTip());
    m_dealNote->setFont(font());
    m_dealNote->setAccessibleName(m_dealNote->toolTip());
    m_practiceNote->setGeometry(left + (dealShown ? dealWidth + spacing : 0), line.y(),
                                practiceWidth, line.height());
    m_practiceNote->setFont(italic);
    return true;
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

// The note's tooltip and what a screen reader says of it give the same reason.
void StatusStrip::showHintTaken(bool taken) {
    const QString why =
        taken ? QCoreApplication::translate("StatusStrip",
                                            "Hint taken: this game stores no best score.")
              : QCoreApplication::translate(
                    "StatusStrip", "A move was taken back: this game stores no best score.");
    m_practiceNote->setToolTip(why);
    m_practiceNote->setAccessibleDescription(why);
}

void StatusStrip::showDealNumber(int number) {
    m_dealNumber = number;
    m_dealNote->setToolTip(
        number > 0 ? QCoreApplication::translate("StatusStrip", "Deal %1").arg(number) : QString());
    m_dealNote->setText(m_dealNote->toolTip());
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
