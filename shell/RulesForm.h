// The rules window: the rules text, the wild and bomb pictures of the current set, Close, More,
// and below them the keys of the game window.
#pragma once

#include <QDialog>
#include <string>
#include <string_view>

#include "picturesets/PictureWindow.h"
#include "shell/BoardGeometry.h"

class QLabel;
class QPushButton;

namespace shell {

// Modeless and owned by the game window; it shows the pictures of the moment it was loaded and
// is unloaded (deleted) when it closes.
class RulesForm : public QDialog {
    Q_OBJECT

public:
    RulesForm(QWidget* owner, const picturesets::PictureWindow& pictures, std::string moreAddress,
              const Twips& twips);

    QLabel* rulesLabel() const { return m_rulesText; }
    QLabel* wild() const { return m_wild; }
    QLabel* wildRule() const { return m_wildRule; }
    QLabel* bomb() const { return m_bomb; }
    QLabel* bombRule() const { return m_bombRule; }
    QPushButton* closeButton() const { return m_closeButton; }
    QPushButton* moreButton() const { return m_moreButton; }
    QLabel* keysHeading() const { return m_keysHeading; }
    QLabel* keys() const { return m_keys; }

private:
    QRect design(double left, double top, double width, double height) const;
    void growForLongerTexts();

    Twips m_twips;
    std::string m_moreAddress;
    QLabel* m_rulesText;
    QLabel* m_wild;
    QLabel* m_wildRule;
    QLabel* m_bomb;
    QLabel* m_bombRule;
    QPushButton* m_closeButton;
    QPushButton* m_moreButton;
    QLabel* m_keysHeading;
    QLabel* m_keys;
};

}  // namespace shell
