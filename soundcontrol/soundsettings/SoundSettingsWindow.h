// The sound settings window: the scheme's applications and events, and the file of each event.
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

#include "soundcontrol/soundsettings/SchemeEditor.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace soundsettings {

class SoundSettingsWindow : public QWidget {
public:
    explicit SoundSettingsWindow(QWidget* parent = nullptr);

    // Places the window, at its present size, with its centre at the point of the screen (the
    // centre of the game's window), kept within the screen.
    void centreOn(QPoint centre);

    // Reads the scheme afresh, keeping the selected event when it still exists.
    void reload();
    bool selectEvent(const QString& application, const QString& event);

    // What the buttons do for the selected event (Browse hands the chosen file to chooseFile).
    void chooseFile(const QString& file);
    void clearCurrent();
    void restoreDefault();
    void preview();

    QString currentText() const;
    QString defaultText() const;
    QString statusText() const;

protected:
    // Coming back to the window shows what programs registered or changed meanwhile.
    void changeEvent(QEvent* event) override;

private:
    void browse();
    void showSelected();
    void report(ChangeResult result);
    bool selected(std::string* application, std::string* event) const;

    SchemeEditor m_scheme;
    QTreeWidget* m_events = nullptr;
    QLineEdit* m_current = nullptr;
    QLineEdit* m_default = nullptr;
    QPushButton* m_browse = nullptr;
    QPushButton* m_preview = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_restore = nullptr;
    QLabel* m_status = nullptr;
};

}  // namespace soundsettings
