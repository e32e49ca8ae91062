// The controls of the status strip at their design places.
#include "shell/StatusStrip.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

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
      m_scoreText(makeCounter(this, QStringLiteral("999,999"))),
      m_bestLabel(new QLabel(QStringLiteral("Best"), this)),
      m_bestScore(makeCounter(this, QStringLiteral("999,999"))),
      m_helpButton(new QPushButton(QStringLiteral("Rules"), this)),
      m_practiceNote(new QLabel(QStringLiteral("Practice"), this)) {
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
    m_scoreText->setObjectName(QStringLiteral("ScoreText"));
    m_bestScore->setObjectName(QStringLiteral("BestScore"));
    m_helpButton->setObjectName(QStringLiteral("HelpButton"));

    m_resetButton->setGeometry(design(60, 45, 795, 315));
    m_shapesLabel->setGeometry(design(1080, 105, 615, 255));
    m_level->setGeometry(design(1680, 45, 555, 315));
    m_shapesLeft->setGeometry(design(2280, 60, 555, 285));
    m_playLabel->setGeometry(design(3420, 105, 375, 195));
    m_playScore->setGeometry(design(3780, 45, 795, 285));
    m_scoreLabel->setGeometry(design(4740, 105, 495, 195));
    m_scoreText->setGeometry(design(5220, 45, 795, 285));
    m_bestLabel->setGeometry(design(6240, 105, 435, 195));
    m_bestScore->setGeometry(design(6600, 45, 795, 285));
    m_helpButton->setGeometry(design(7560, 45, 795, 315));
    m_practiceNote->setObjectName(QStringLiteral("PracticeNote"));
    m_practiceNote->setToolTip(
        QStringLiteral("A move was taken back: this game stores no best score."));
    // The gap between the tiles left and "Play" is narrow at the base size: the note takes the
    // largest font up to the strip's own that fits it.
    m_practiceNote->setGeometry(design(2865, 90, 540, 225));
    QFont noteFont = small;
    noteFont.setItalic(true);
    while (noteFont.pointSizeF() > 5 && QFontMetrics(noteFont).horizontalAdvance(
                                            m_practiceNote->text()) > m_practiceNote->width()) {
        noteFont.setPointSizeF(noteFont.pointSizeF() - 0.5);
    }
    m_practiceNote->setFont(noteFont);
    m_practiceNote->hide();
    for (QLabel* label : {m_shapesLabel, m_playLabel, m_scoreLabel, m_bestLabel}) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    resize(toPixels(8595, m_twips.perPixelX), designHeight());
}

QRect StatusStrip::design(double left, double top, double width, double height) const {
    return {toPixels(left, m_twips.perPixelX), toPixels(top, m_twips.perPixelY),
            toPixels(width, m_twips.perPixelX), toPixels(height, m_twips.perPixelY)};
}

int StatusStrip::designHeight() const { return toPixels(FrameHeight, m_twips.perPixelY); }

void StatusStrip::placeHelpButton() {
    const int left = width() - (m_resetButton->x() + m_helpButton->width());
    m_helpButton->move(left, m_helpButton->y());
}

void StatusStrip::showPractice(bool practice) { m_practiceNote->setVisible(practice); }

CounterBox* StatusStrip::counter(game::Counter counter) const {
    switch (counter) {
        case game::Counter::ShapesLeft:
            return m_shapesLeft;
        case game::Counter::PlayScore:
            return m_playScore;
        case game::Counter::ScoreText:
            return m_scoreText;
        case game::Counter::BestScore:
            break;
    }
    return m_bestScore;
}

}  // namespace shell
