// The game window in the locale's language: run under LANG=C, LANG=de_DE.UTF-8 and
// LANG=fr_FR.UTF-8.
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "game/Game.h"
#include "picturesets/PicForm.h"
#include "platform/translations/Translations.h"
#include "shell/BoardAccessible.h"
#include "shell/BoardWidget.h"
#include "shell/CounterBox.h"
#include "shell/GameForm.h"
#include "shell/RulesForm.h"
#include "shell/StatusStrip.h"
#include "shell/tests/GameWindowFixture.h"
#include "shell/tests/SmallGames.h"
#include "testing/ModalAnswers.h"
#include "testing/QtTestMain.h"

using shell_test::GameWindow;
using testing_support::ModalAnswers;

namespace {

// The column of the expected texts for the language that LANG asks for.
enum Language { English, German, French };

// The default QLocale picks the expected column, and the translators are taken from the locale
// too, so both sides of a comparison follow the same environment. Under LANG=fr_FR.UTF-8 this
// gives French, and Texts::in then returns the third string of a row.
Language languageOfLocale() {
    switch (QLocale().language()) {
        case QLocale::German:
            return German;
        case QLocale::French:
            return French;
        // The C locale has a language value of its own, not QLocale::English, so a run under
        // LANG=C gets its English column here, as does a language with no column.
        default:
            return English;
    }
}

// One text in each language. The rows below fill it by position, so the strings must stay in the
// order English, German, French.
struct Texts {
    const char* english;
    const char* german;
    const char* french;

    QString in(Language language) const {
        return QString::fromUtf8(language == German   ? german
                                 : language == French ? french
                                                      : english);
    }
};

// findChildren searches the whole tree below the parent, so labels nested in inner widgets are
// included. Callers look for a text in the list and do not depend on its order.
QStringList labelTexts(const QWidget& parent) {
    QStringList texts;
    for (const QLabel* label : parent.findChildren<QLabel*>()) texts << label->text();
    return texts;
}

}  // namespace

// Each test builds its own GameWindow and works out the language again, so the tests share nothing
// but the installed translators. One run checks one column of the tables; covering all three takes
// a run per locale.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the tests, so the translators are in place before the first
    // window is built.
    void initTestCase() {
        // The program's own start: translators from the locale, nothing chosen by the test.
        platform::translations::installTranslations({QStringLiteral("zelvo")});
        // The same tests run under several locales; this line in the log tells which run a failure
        // belongs to.
        qInfo("LANG=%s", qgetenv("LANG").constData());
    }

    void theWindowsMainTextsFollowTheLocale() {
        const Language language = languageOfLocale();
        GameWindow window;
        window.show();
        const shell::GameMenus& menus = window.form->menus();
        const shell::StatusStrip& strip = window.form->statusStrip();
        const struct {
            QString shown;
            Texts expected;
        } rows[] = {
            {menus.Game->title(), {"Game", "Spiel", "Jeu"}},
            {menus.Undo->text(), {"Undo", "Rückgängig", "Annuler"}},
            {menus.BestScores->text(), {"Best Scores", "Bestenliste", "Meilleurs scores"}},
            {menus.Sounds->title(), {"Sounds", "Klänge", "Sons"}},
            {menus.IconMenu->title(), {"Pictures", "Bilder", "Images"}},
            {menus.PicSize->text(), {"Size = 32 x 32", "Größe = 32 x 32", "Taille = 32 x 32"}},
            {menus.ColorBack->text(),
             {"Color Background", "Farbiger Hintergrund", "Fond en couleur"}},
            {menus.ExitButton->text(), {"Exit", "Beenden", "Quitter"}},
            {strip.resetButton()->text(), {"Reset", "Neu", "Nouveau"}},
            {strip.helpButton()->text(), {"Rules", "Regeln", "Règles"}},
            {strip.practiceNote()->text(), {"Practice", "Übung", "Entraînement"}},
        };
        // QCOMPARE returns from the test on a mismatch, so the first wrong text is the one
        // reported.
        for (const auto& row : rows) QCOMPARE(row.shown, row.expected.in(language));
        const QStringList labels = labelTexts(strip);
        // The captions are looked up by their text among the strip's labels. The match is on the
        // whole text, and a failure prints every label found, separated by bars.
        for (const Texts& label :
             {Texts{"Shapes", "Formen", "Formes"}, Texts{"Play", "Zug", "Coup"},
              Texts{"Score", "Punkte", "Score"}, Texts{"Best", "Rekord", "Record"}}) {
            QVERIFY2(labels.contains(label.in(language)), qPrintable(labels.join(u'|')));
        }
    }

    // A move of 33 tiles clears the board: 1,024 points doubled, in the messages of the core
    // with the locale's separator, and the box's own buttons from Qt's translations.
    void theCoreMessagesAndTheirNumbersFollowTheLocale() {
        const Language language = languageOfLocale();
        GameWindow window;
        window.show();
        game::StartPosition position;
        position.level = 3;
        // Three full columns of 11 rows hold the same code, so all 33 tiles form one group and a
        // single click empties the board. A group scores the square of its size less one: 32 x 32
        // = 1,024, doubled to 2,048, which is large enough to need a thousands separator.
        for (int column = 0; column < 3; ++column) {
            for (int row = 0; row < game::Rows; ++row) {
                position.codes[game::cellIndex(column, row)] = 1;
            }
        }
        window.form->game().loadPosition(position);
        window.pointAt(game::cellIndex(0, 10));
        // The group under the cursor must be marked before the click that takes it.
        QTRY_COMPARE(window.form->game().markCount(), 33);
        ModalAnswers answers;
        answers.answerEveryMessage(QMessageBox::No);
        QStringList buttons;
        // Collects the button texts while a box is still there to be asked. A box without a Yes
        // button returns null for it and is skipped, so just the question about saving the score
        // adds its pair.
        answers.lookAtEachMessage([&buttons](const QMessageBox& box) {
            if (box.button(QMessageBox::Yes) == nullptr) return;
            buttons << box.button(QMessageBox::Yes)->text() << box.button(QMessageBox::No)->text();
        });
        QTest::mouseClick(&window.form->board(), Qt::LeftButton, {},
                          window.centre(game::cellIndex(0, 10)));
        QTRY_VERIFY(window.form->game().gameOver());
        // In the order in which the messages appear. The score is written 2,048 in English, 2.048
        // in German and with a narrow no-break space (U+202F) in French.
        const Texts expected[] = {
            {"Double Score Bouns!\n\nYou cleared the board!",
             "Doppelte Punktzahl!\n\nDu hast das Spielfeld geleert!",
             "Score doublé !\n\nVous avez vidé le plateau !"},
            {"Game Over!\n\nYour final score is 2,048\n\n\nSave your score on the web?",
             "Spiel vorbei!\n\nDeine Endpunktzahl ist 2.048\n\n\nDeine Punktzahl im Web speichern?",
             "Partie terminée !\n\nVotre score final est de 2\u202f048\n\n\n"
             "Enregistrer votre score sur le Web ?"},
            {"Your score is number 1 in the table of best scores for 3 shapes.",
             "Deine Punktzahl ist Nummer 1 in der Bestenliste für 3 Formen.",
             "Votre score est numéro 1 du tableau des meilleurs scores pour 3 formes."},
        };
        QStringList wanted;
        for (const Texts& text : expected) wanted << text.in(language);
        // Comparing whole lists checks the order and the number of messages too: an extra or
        // missing box fails here.
        QCOMPARE(answers.messageTexts(), wanted);
        // The ampersand marks the shortcut letter and is part of what text() returns.
        const Texts yes{"&Yes", "&Ja", "&Oui"};
        const Texts no{"&No", "&Nein", "&Non"};
        QCOMPARE(buttons, (QStringList{yes.in(language), no.in(language)}));
    }

    // What a screen reader says: the board, a cell of the group under the cursor, a counter and
    // the picture cells of the chooser.
    void whatTheScreenReaderSaysFollowsTheLocale() {
        const Language language = languageOfLocale();
        GameWindow window;
        window.show();
        window.form->game().loadPosition(shell_test::fourHeartsAndAWild());
        window.pointAt(game::cellIndex(0, 10));
        // The cell's name below ends in "group of 5", so the group has to be marked before the
        // names are read.
        QTRY_COMPARE(window.form->game().markCount(), 5);
        shell::BoardWidget& board = window.form->board();
        const shell::StatusStrip& strip = window.form->statusStrip();
        // The query takes a non-const pointer, hence the cast. The result is used unchecked, so
        // the object passed must have an accessible interface.
        const auto name = [](const QObject* object) {
            return QAccessible::queryAccessibleInterface(const_cast<QObject*>(object))
                ->text(QAccessible::Name);
        };
        // Spoken positions count from one and name the row first: cellIndex(0, 9) is column 0, row
        // 9 and reads "row 10, column 1". An empty cell has no group to name.
        const struct {
            QString heard;
            Texts expected;
        } rows[] = {
            {name(&board), {"Board", "Spielfeld", "Plateau"}},
            {shell::boardCell(board, game::cellIndex(0, 9))->text(QAccessible::Name),
             {"Heart, row 10, column 1, group of 5", "Herz, Zeile 10, Spalte 1, Gruppe von 5",
              "C\u0153ur, ligne 10, colonne 1, groupe de 5"}},
            {shell::boardCell(board, game::cellIndex(5, 0))->text(QAccessible::Name),
             {"Empty, row 1, column 6", "Leer, Zeile 1, Spalte 6", "Vide, ligne 1, colonne 6"}},
            {name(strip.counter(game::Counter::TotalScore)),
             {"Score: 0", "Punkte: 0", "Score\u00a0: 0"}},
            {name(window.form->picForm().findChild<QWidget*>(QStringLiteral("Pic4"))),
             {"Picture E, Star", "Bild E, Stern", "Image E, \u00c9toile"}},
        };
        for (const auto& row : rows) QCOMPARE(row.heard, row.expected.in(language));
    }

    void theRulesFollowTheLocale() {
        const Language language = languageOfLocale();
        GameWindow window;
        window.show();
        window.form->menus().Rules->trigger();
        // The form is null until the menu action has created it. A timeout returns from the test
        // here, so the lines below may dereference it.
        QTRY_VERIFY(window.form->rulesForm() != nullptr);
        const QStringList labels = labelTexts(*window.form->rulesForm());
        const Texts title{"Rules", "Regeln", "Règles"};
        QCOMPARE(window.form->rulesForm()->windowTitle(), title.in(language));
        const Texts start{"The game of Zelvo\n\nThe rules of the game are simple.\n\n",
                          "Das Spiel Zelvo\n\nDie Spielregeln sind einfach.\n\n",
                          "Le jeu Zelvo\n\nLes règles du jeu sont simples.\n\n"};
        // filter() keeps the labels that contain the text, so only the opening of the rules is
        // compared, and exactly one label may hold it.
        QVERIFY2(labels.filter(start.in(language)).size() == 1, qPrintable(labels.join(u'|')));

        // The keys below the rules, in the locale's words and within the window.
        const shell::RulesForm& rules = *window.form->rulesForm();
        const Texts keys{"Keys", "Tasten", "Touches"};
        QCOMPARE(rules.keysHeading()->text(), keys.in(language));
        const QLabel& table = *rules.keys();
        const Texts redo{"redo the move taken back", "den zurückgenommenen Zug wiederholen",
                         "rétablir le coup annulé"};
        // A single label holds the whole key table, so one meaning is looked for inside its text.
        QVERIFY2(table.text().contains(redo.in(language)), qPrintable(table.text()));
        // A meaning too long for the width wraps instead of running out of the window.
        QVERIFY(table.minimumSizeHint().width() <= table.width());
        // heightForWidth() is the height the wrapped text needs at the present width; if it were
        // more than the label's height, the last lines would be cut off.
        QVERIFY(table.heightForWidth(table.width()) <= table.height());
        // bottom() is the last pixel row inside the label, hence the strict comparison: a form 400
        // pixels high has rows 0 to 399.
        QVERIFY(table.geometry().bottom() < rules.height());
    }
};

ZELVO_QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
