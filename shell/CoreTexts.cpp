// Translating the lines of the core's English texts, numbers kept as the core wrote them.
#include "shell/CoreTexts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace shell {

namespace {

// Translates a text line by line, using each English line with its numbers replaced by markers as
// the key. translatedCoreText splits the text at "\r", translatedLine looks up one line and puts
// the numbers back, and numberPattern decides what counts as a number. The table below is there
// for lupdate and is not read at run time, so its wording must equal the core's lines character
// for character, and its context must equal this constant. A line with no translation comes back
// unchanged.
constexpr char Context[] = "CoreTexts";

// Every line the core shows, as lupdate collects it; a number of the line reads %1, %2...
[[maybe_unused]] constexpr const char* Lines[] = {
    QT_TRANSLATE_NOOP("CoreTexts", "Double Score Bouns!"),
    QT_TRANSLATE_NOOP("CoreTexts", "You cleared the board!"),
    QT_TRANSLATE_NOOP("CoreTexts", "Game Over!"),
    QT_TRANSLATE_NOOP("CoreTexts", "Your final score is %1"),
    QT_TRANSLATE_NOOP("CoreTexts", "Save your score on the web?"),
    QT_TRANSLATE_NOOP("CoreTexts",
                      "This was a practice game: a move was taken back, so no best score is "
                      "stored and the score cannot be saved on the web."),
    QT_TRANSLATE_NOOP("CoreTexts",
                      "This was a practice game: a hint was taken, so no best score is stored "
                      "and the score cannot be saved on the web."),
    QT_TRANSLATE_NOOP("CoreTexts",
                      "Your score is number %1 in the table of best scores for %2 shapes."),
    QT_TRANSLATE_NOOP("CoreTexts", "To set a custom size simply resize the game window."),
    QT_TRANSLATE_NOOP("CoreTexts", "The game of Zelvo"),
    QT_TRANSLATE_NOOP("CoreTexts", "The rules of the game are simple."),
    QT_TRANSLATE_NOOP("CoreTexts",
                      "Match two or more like objects to remove them from the screen. The more "
                      "objects you can remove in a single turn, the more points you get."),
    QT_TRANSLATE_NOOP("CoreTexts", "Your score doubles if you clear the entire screen."),
    QT_TRANSLATE_NOOP("CoreTexts",
                      "When you remove objects, the objects from above fall down. If you clear "
                      "an entire column, the objects to the right move to fill the empty column."),
    QT_TRANSLATE_NOOP("CoreTexts",
                      "The game is over when there are no more object groups to be removed."),
    QT_TRANSLATE_NOOP("CoreTexts",
                      "You can reset the game by clicking the RESET button or by changing the "
                      "number of shapes to display."),
    QT_TRANSLATE_NOOP("CoreTexts", "This WILD shape can match any other shape it is touching."),
    QT_TRANSLATE_NOOP("CoreTexts",
                      "This BOMB will clear all of a randomly selected shape from the screen. No "
                      "points are earned."),
};

// A whole number as the core writes it: digits, grouped by the locale's separator.
QRegularExpression numberPattern() {
    // The separator may be a character with a meaning in patterns, such as a full stop, so it is
    // escaped.
    const QString separator = QRegularExpression::escape(QLocale().groupSeparator());
    // The grouped form is tried first, so that "2,048" is one number where the comma separates
    // groups; with the plain digits first it would split into "2" and "048". An ungrouped "2048"
    // falls through to the second form.
    return QRegularExpression(QStringLiteral("\\d{1,3}(?:%1\\d{3})+|\\d+").arg(separator));
}

QString translatedLine(const QString& line, const QRegularExpression& numbers) {
    QString pattern;
    QStringList values;
    qsizetype at = 0;
    // "Your score is number 3 in the table of best scores for 5 shapes." becomes "Your score is
    // number %1 in the table of best scores for %2 shapes." with the values "3" and "5". The
    // digits are kept as text, so their grouping survives.
    for (auto match = numbers.globalMatch(line); match.hasNext();) {
        const auto number = match.next();
        pattern += line.mid(at, number.capturedStart() - at);
        values.append(number.captured());
        pattern += QLatin1Char('%') + QString::number(values.size());
        at = number.capturedEnd();
    }
    pattern += line.mid(at);
    const QByteArray source = pattern.toUtf8();
    const QString translated = QCoreApplication::translate(Context, source.constData());
    // translate() returns its source when it finds nothing, so an equal result means the original
    // line, numbers included, can be returned.
    if (translated == pattern) return line;
    // One pass over the markers: a number that itself holds "%2" is never read as one.
    QString shown;
    for (qsizetype i = 0; i < translated.size(); ++i) {
        if (translated[i] == QLatin1Char('%') && i + 1 < translated.size() &&
            translated[i + 1].isDigit()) {
            const qsizetype index = translated[i + 1].digitValue() - 1;
            // Markers may come in another order or more than once in a translation. One without a
            // value, such as "%3" when the line held two numbers, stays in the text as it is.
            if (index >= 0 && index < values.size()) {
                shown += values[index];
                ++i;
                continue;
            }
        }
        shown += translated[i];
    }
    return shown;
}

}  // namespace

QString translatedCoreText(std::string_view english) {
    // A string_view need not end in a null character, so its length is passed along.
    const QString text = QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size()));
    const QRegularExpression numbers = numberPattern();
    QStringList lines = text.split(QLatin1Char('\r'));
    for (QString& line : lines) {
        // Empty lines are kept but not looked up, so the blank lines between paragraphs survive
        // the split and join.
        if (!line.isEmpty()) line = translatedLine(line, numbers);
    }
    return lines.join(QLatin1Char('\r'));
}

}  // namespace shell
