// The game window's size and layout: the stored size, the resize handling, the tiles and the
// background.
#include <QAction>
#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <cmath>

#include "game/Settings.h"
#include "platform/settings/SettingsStore.h"
#include "shell/BoardWidget.h"
#include "shell/GameForm.h"
#include "shell/GameWindowOperations.h"
#include "shell/Gradient.h"
#include "shell/StatusStrip.h"

namespace shell {

// Height, then width, then the window state, each followed by the resize handling. A stored
// size that is no number or far beyond the screen gives the base size.
void GameForm::restoreWindowSize() {
    const auto storedTwips = [this](std::string_view key, double fallback, double screenTwips) {
        const double value = game::leadingNumber(m_store.ReadSetting(key, ""));
        if (!std::isfinite(value) || value <= 0 || value > 4 * std::max(screenTwips, fallback)) {
            return fallback;
        }
        return value;
    };
    QSize screenPixels(1920, 1080);
    if (const QScreen* screen = this->screen()) {
        screenPixels = screen->geometry().size();
    }
    const double height = storedTwips(game::settings::Height.key, m_base.height(),
                                      screenPixels.height() * m_twips.perPixelY);
    resize(width(), toPixels(height, m_twips.perPixelY));
    resizeHandling();
    const double width = storedTwips(game::settings::Width.key, m_base.width(),
                                     screenPixels.width() * m_twips.perPixelX);
    resize(toPixels(width, m_twips.perPixelX), this->height());
    resizeHandling();
    // A size stored on a bigger screen is reduced to this one's free area, ratio kept: the
    // window would otherwise open with its title bar, menus and status strip out of reach.
    const QSize fitted = fitWithin(QSizeF(size()), QSizeF(availableOuterPixels())).toSize();
    if (fitted.width() < this->width()) {
        resize(fitted.width(), this->height());
        resizeHandling();
    }
    const auto state = game::leadingInteger(
        m_store.ReadSetting(game::settings::State.key, game::settings::State.fallback));
    if (state.value_or(0) == 2) {
        setWindowState(Qt::WindowMaximized);
    }
}

// The screen's free area less the window manager's frame around the window: the frame is known
// once the window has been shown, before that a title bar's height is kept free.
QSize GameForm::availableOuterPixels() const {
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    }
    QSize frame = frameGeometry().size() - size();
    if (frame.width() <= 0 && frame.height() <= 0) {
        frame = QSize(0, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
    }
    return screen->availableGeometry().size() - frame;
}

void GameForm::showCentred() {
    if (windowState() & Qt::WindowMaximized) {
        showMaximized();
        return;
    }
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        move(area.left() + std::max(0, (area.width() - frameGeometry().width()) / 2),
             area.top() + std::max(0, (area.height() - frameGeometry().height()) / 2));
    }
    show();
}

QSize GameForm::basePixels() const {
    return {toPixels(m_base.width(), m_twips.perPixelX),
            toPixels(m_base.height(), m_twips.perPixelY)};
}

bool GameForm::isNormalState() const {
    return (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) ==
           0;
}

void GameForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!m_base.isEmpty()) {
        resizeHandling();
    }
}

void GameForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || m_base.isEmpty()) {
        return;
    }
    if (!isNormalState()) {
        resizeHandling();
        return;
    }
    // Back in the normal state the window gets its normal size in a resize event of its own,
    // which may come after this one: the size seen now can still be the maximised one, so it is
    // neither brought to the ratio nor stored. Only the state is.
    if (isVisible() && !m_loading) {
        m_store.WriteSetting(game::settings::State.key, "0");
    }
}

// The window's own size changes reach the toolkit later as resize events of their own; they
// find the size already kept and the layout already done, and change nothing.
void GameForm::resizeHandling() {
    if ((windowState() & Qt::WindowMinimized) || m_inResize) {
        return;
    }
    m_inResize = true;
    const bool normal = isNormalState();
    QSizeF outer(width() * m_twips.perPixelX, height() * m_twips.perPixelY);
    if (normal) {
        outer = keepRatio(outer, m_lastWidth, m_base);
    }
    // The width the window really gets, in whole pixels: the next resize event compares its width
    // with this one to tell a change of the height alone.
    m_lastWidth = rounded(toPixels(outer.width(), m_twips.perPixelX) * m_twips.perPixelX);
    outer = atLeast(outer, m_base);
    QSize pixels = size();
    if (normal) {
        pixels = QSize(toPixels(outer.width(), m_twips.perPixelX),
                       toPixels(outer.height(), m_twips.perPixelY));
        if (pixels != size()) {
            resize(pixels);
        }
    }
    if (!m_laidOut || pixels != m_layoutOuter || windowState() != m_layoutState) {
        layOutClient(pixels);
    }
    if (isVisible() && !m_loading) {
        if (normal) {
            m_store.WriteSetting(
                game::settings::Width.key,
                QString::number(pixels.width() * m_twips.perPixelX, 'g', 7).toStdString());
            m_store.WriteSetting(
                game::settings::Height.key,
                QString::number(pixels.height() * m_twips.perPixelY, 'g', 7).toStdString());
        }
        m_store.WriteSetting(game::settings::State.key, normal ? "0" : "2");
    }
    m_inResize = false;
}

// Frame to the bottom, HelpButton to the right, then the tiles and the background with the
// board's repainting held back, so that the new layout is drawn once.
void GameForm::layOutClient(QSize outer) {
    m_layoutOuter = outer;
    m_layoutState = windowState();
    m_laidOut = true;
    const int clientWidth = outer.width();
    const int clientHeight = outer.height() - m_menuBarHeight;
    const int frameHeight = m_strip->designHeight();
    m_strip->setGeometry(0, clientHeight - frameHeight, clientWidth, frameHeight);
    m_strip->placeHelpButton();
    m_board->setUpdatesEnabled(false);
    m_board->setGeometry(0, 0, clientWidth, std::max(0, clientHeight - frameHeight));
    ArrangeSlots();
    PaintBackground();
    m_board->setUpdatesEnabled(true);
}

void GameForm::ArrangeSlots() {
    if (!m_board->tileExists(1)) {
        return;
    }
    const QSizeF outer(m_layoutOuter.width() * m_twips.perPixelX,
                       m_layoutOuter.height() * m_twips.perPixelY);
    const TileSize size =
        tileSizeFor(tileWidthBasis(outer, m_base, m_twips), m_base.width(), m_twips);
    m_tileSize = size;
    m_menus.PicSize->setText(sizeCaption(size));
    updateSizeMenu(size);
    m_board->setTileSize(QSize(size.widthPixels, size.heightPixels));
    // Maximised or full screen, the area is seldom the board's shape: the board sits in its
    // middle. In the normal state the window keeps the board's ratio and the board its corner.
    m_board->setBoardOrigin(isNormalState() ? QPoint() : centredBoardOrigin(m_board->size(), size));
}

void GameForm::updateSizeMenu(const TileSize& size) {
    const SizeCommand checked = checkedSizeCommand(size.widthPixels);
    m_menus.SetSize32->setChecked(checked == SizeCommand::Size32);
    m_menus.SetSize40->setChecked(checked == SizeCommand::Size40);
    m_menus.SetSize48->setChecked(checked == SizeCommand::Size48);
    m_menus.SetSizeCustom->setChecked(checked == SizeCommand::Custom);
}

void GameForm::PaintBackground() {
    GradientChoice choice;
    choice.channel = std::min(2, static_cast<int>(m_operations->random() * 3));
    choice.direction = std::min(1, static_cast<int>(m_operations->random() * 2));
    if (!m_menus.ColorBack->isChecked()) {
        m_board->clearBackground();
        return;
    }
    // Built once per board size and colouring; a deal with a colouring seen before only repaints.
    const QSize area(m_layoutOuter.width(), m_board->height());
    if (area != m_gradientArea) {
        m_gradients = {};
        m_gradientArea = area;
    }
    auto& gradient = m_gradients[static_cast<std::size_t>(choice.channel * 2 + choice.direction)];
    if (!gradient) {
        const double widthTwips = rounded(m_layoutOuter.width() * m_twips.perPixelX);
        gradient =
            std::make_shared<const Gradient>(area, widthTwips, rounded(m_twips.perPixelX), choice);
    }
    m_board->setBackground(gradient);
}

void GameForm::setSize(double factor) {
    updateSizeMenu(m_tileSize);  // the check mark follows the size, not the click
    showNormal();
    const QSize pixels(toPixels(factor * m_base.width(), m_twips.perPixelX),
                       toPixels(factor * m_base.height(), m_twips.perPixelY));
    QPoint place = pos();
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->geometry();
        place = QPoint(area.left() + (area.width() - pixels.width()) / 2,
                       area.top() + (area.height() - pixels.height()) / 2);
    }
    setGeometry(QRect(place, pixels));
}

void GameForm::customSize() {
    updateSizeMenu(m_tileSize);
    m_operations->message("To set a custom size simply resize the game window.");
}

}  // namespace shell
