// Standard icons that are made by the base style on first use.
#include "shell/DeferredIconStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <optional>

namespace shell {

namespace {

// Stands for the base style's icon, which it asks for the first time anything of it is wanted.
class DeferredIcon final : public QIconEngine {
public:
    // Keeps only the style and the icon's number; the style is not asked yet.
    DeferredIcon(QStyle* style, QStyle::StandardPixmap which) : m_style(style), m_which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // Even this question fetches the real icon, since only the base style can tell whether it has
    // one.
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("DeferredIcon"); }
    // A copy made before the first use fetches for itself; a later one takes the fetched icon
    // along.
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    // Every drawing and size request passes through here. The optional tells "not asked yet" from
    // "asked, and the icon is null", so a null icon is kept too and the style is asked once.
    QIcon& icon() {
        if (!m_icon) {
            m_icon = m_style ? m_style->standardIcon(m_which) : QIcon();
        }
        return *m_icon;
    }

    // Turns null when the style is destroyed, as an icon may outlive it; an icon not fetched by
    // then stays empty.
    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    std::optional<QIcon> m_icon;
};

}  // namespace

DeferredIconStyle::DeferredIconStyle() = default;

QIcon DeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                      const QWidget* widget) const {
    // `option` and `widget` are not kept, as they may be gone by the first drawing.
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
        // The engine gets the base style, not this one, which would answer with another deferred
        // icon, endlessly. The QIcon owns the engine.
        return QIcon(new DeferredIcon(baseStyle(), icon));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace shell
