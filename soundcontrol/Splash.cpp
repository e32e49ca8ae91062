// The about box: building it in twips, fitting the title, embossing labels, the three buttons.
#include "soundcontrol/Splash.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>
#include <QUrl>
#include <cmath>
#include <memory>
#include <string>

#include "platform/qttext/QtText.h"
#include "platform/translations/Translations.h"
#include "platform/twips/Twips.h"
#include "soundcontrol/ControlPicture.h"
#include "soundcontrol/VersionInfo.h"

namespace chimebox {

namespace {

constexpr int DesignWidth = 6105;
constexpr int DesignHeight = 3660;
constexpr int MinimumTitleSize = 14;
// A size at which any one line is taller than the title's label: the fitting stops there.
constexpr int LargestTitleSize = 400;

QString text(std::string_view value) { return platform::qttext::toQString(value); }

// The library's comment in the player's language; the version information keeps the English.
[[maybe_unused]] constexpr const char* CommentSource = QT_TRANSLATE_NOOP(
    "Splash",
    "This control is designed to make it very easy for developers to add user configurable "
    "sound to any project!");
static_assert(std::string_view(CommentSource) == Comments,
              "the translated comment's source is the version information's text");

QString translatedComment() {
    const std::string comment(Comments);
    return QCoreApplication::translate("Splash", comment.c_str());
}

// The library's texts follow the host's locale; a box shown again in the same application
// reuses the translators installed the first time.
void installLibraryTranslations() {
    static const QCoreApplication* translated = nullptr;
    if (translated == QCoreApplication::instance()) return;
    translated = QCoreApplication::instance();
    platform::translations::installTranslations({QStringLiteral("chimebox")});
}

QFont timesFont(double points, bool bold, bool italic) {
    // Metric-compatible stand-ins first, where the original face is not installed.
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("Tinos"), QStringLiteral("Nimbus Roman")});
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

Splash::Opener& opener() {
    static Splash::Opener open = [](const QString& target, int) {
        const QUrl url =
            QFileInfo(target).isAbsolute() ? QUrl::fromLocalFile(target) : QUrl(target);
        QDesktopServices::openUrl(url);
    };
    return open;
}

std::unique_ptr<Splash>& boxOfThread() {
    thread_local std::unique_ptr<Splash> box;
    return box;
}

QIcon libraryIcon() {
    const auto& pixels = controlPicture();
    QImage image(reinterpret_cast<const uchar*>(pixels.data()), PictureSize, PictureSize,
                 QImage::Format_ARGB32);
    return QIcon(QPixmap::fromImage(image.copy()));
}

}  // namespace

QString& Splash::LogFile() {
    static QString file;
    return file;
}

QString& Splash::LibraryFolder() {
    static QString folder;
    return folder;
}

void Splash::setOpener(Opener open) { opener() = std::move(open); }

QString Splash::versionLine(int major, int minor, int revision) {
    QString line = QCoreApplication::translate("Splash", "Version %1.%2").arg(major).arg(minor);
    if (revision > 0) {
        line += QCoreApplication::translate("Splash", " Rev: %1").arg(revision);
    }
    return line;
}

int Splash::commentLines(double widthRatio) {
    const int lines = static_cast<int>(std::floor(widthRatio + 0.99));
    return std::clamp(lines, 1, 3);
}

double Splash::lineHeight(const QFont& font) {
    // Measured as a label lays out its lines: each line's height is rounded up and the font's
    // leading separates it from the next. The font's bare height is less, and a label sized by
    // it would cut off the bottom of its last line.
    QTextLayout layout(QStringLiteral("H"), font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.height() + std::max(0.0, static_cast<double>(line.leading()));
}

int Splash::fitTitleSize(QFont font, const QString& title, double labelWidthTwips,
                         double labelHeightTwips, double twipsPerPixelX, double twipsPerPixelY) {
    int size = MinimumTitleSize;
    while (size < LargestTitleSize) {
        ++size;
        font.setPointSize(size);
        const QFontMetricsF metrics(font);
        const double width = metrics.horizontalAdvance(title) * twipsPerPixelX;
        const double height = lineHeight(font) * twipsPerPixelY;
        if (height > labelHeightTwips ||
            (width > labelWidthTwips && 2 * height > labelHeightTwips)) {
            break;
        }
    }
    return std::max(size - 1, MinimumTitleSize);
}

// A framed window with the control's title, so that it can be told, moved and closed as any
// dialog can.
Splash::Splash(QWidget* owner) : QDialog(owner, Qt::Dialog) {
    setWindowTitle(text(ProductTitle));
    setWindowIcon(libraryIcon());
    setModal(true);
    // Only the size: a position given here would keep the box from opening centred on its owner.
    resize(static_cast<int>(std::lround(DesignWidth / twipsPerPixelX())),
           static_cast<int>(std::lround(DesignHeight / twipsPerPixelY())));
    setFixedSize(size());

    const QColor red(192, 0, 0);
    m_company[0] = makeLabel("Company", 30, 30, 1755, 1035, QColor(0, 0, 255),
                             timesFont(20.25, false, true), true);
    m_company[0]->setText(text(CompanyName));
    m_title[0] = makeLabel("Title", 1920, 0, 4035, 1035, red, timesFont(24, true, true), true);
    m_title[0]->setText(QStringLiteral("Application Title Goes Here"));
    m_version[0] =
        makeLabel("Version", 1920, 1125, 3975, 255, red, timesFont(12, true, false), true);
    m_copyright[0] =
        makeLabel("Copyright", 1920, 1365, 3975, 615, red, timesFont(12, true, false), true);
    m_comment = makeLabel("Comment", 1920, 1845, 3975, 1290, QColor(0, 0, 0),
                          timesFont(12, false, false), true);

    m_logButton = makeButton("LogButton", QCoreApplication::translate("Splash", "Log"), 60, 1920);
    m_webButton = makeButton("WebButton", QCoreApplication::translate("Splash", "WWW"), 60, 2340);
    m_closeButton =
        makeButton("CloseButton", QCoreApplication::translate("Splash", "Close"), 60, 2760);
    m_closeButton->setDefault(true);

    connect(m_logButton, &QPushButton::clicked, this, [this] {
        openWithBoxDisabled({LibraryFolder(), LogFile()}, 1);
    });
    connect(m_webButton, &QPushButton::clicked, this,
            [this] { openWithBoxDisabled({text(HomePage)}, 5); });
    // Esc rejects the dialog, Enter presses the default button: both close the box.
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);

    FillAboutBox();
}

double Splash::twipsPerPixelX() const {
    return platform::twips::Twips::ofScreen(screen()).perPixelX;
}

double Splash::twipsPerPixelY() const {
    return platform::twips::Twips::ofScreen(screen()).perPixelY;
}

void Splash::place(QWidget* widget, double left, double top, double width, double height) {
    widget->setGeometry(platform::twips::Twips::ofScreen(screen()).rect(left, top, width, height));
}

QLabel* Splash::makeLabel(const char* name, int left, int top, int width, int height, QColor colour,
                          const QFont& font, bool wordWrap) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(wordWrap);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    place(label, left, top, width, height);
    return label;
}

QPushButton* Splash::makeButton(const char* name, const QString& caption, int left, int top) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    place(button, left, top, 1095, 375);
    return button;
}

void Splash::CopyFont(const QWidget* from, QWidget* to) {
    QFont font = to->font();
    font.setFamily(from->font().family());
    font.setPointSizeF(from->font().pointSizeF());
    font.setBold(from->font().bold());
    font.setItalic(from->font().italic());
    to->setFont(font);
}

void Splash::FillAboutBox() {
    const QString title = text(ProductTitle);
    m_logButton->setVisible(!LogFile().isEmpty() && QFileInfo(LogFile()).isFile());
    m_copyright[0]->setVisible(!LegalCopyright.empty());

    // The form measures in the title's font.
    CopyFont(m_title[0], this);
    const double twipsX = twipsPerPixelX();
    const double twipsY = twipsPerPixelY();
    const int size = fitTitleSize(font(), title, m_title[0]->width() * twipsX,
                                  m_title[0]->height() * twipsY, twipsX, twipsY);
    m_title[0]->setText(title);
    QFont titleFont = m_title[0]->font();
    titleFont.setPointSize(size);
    m_title[0]->setFont(titleFont);

    m_version[0]->setText(versionLine(VersionMajor, VersionMinor, VersionRevision));
    m_copyright[0]->setText(QCoreApplication::translate("Splash", "Copyright(c) ") +
                            text(LegalCopyright));
    m_comment->setText(translatedComment());

    CopyFont(m_comment, this);
    const QFontMetricsF metrics(font());
    const double ratio = metrics.horizontalAdvance(m_comment->text()) / m_comment->width();
    const double height = commentLines(ratio) * lineHeight(font()) * twipsY;
    place(m_comment, m_comment->x() * twipsX, ClientHeight - height - 20,
          m_comment->width() * twipsX, height);

    for (LabelArray* labels : {&m_company, &m_title, &m_version, &m_copyright}) {
        EmbossLabel(*labels);
    }
    m_closeButton->setFocus();
}

void Splash::EmbossLabel(LabelArray& labels) {
    QLabel* original = labels[0];
    for (const int d : {-1, 1}) {
        QLabel*& copy = labels[d < 0 ? 1 : 2];
        if (copy == nullptr) {
            copy = new QLabel(this);
            copy->setObjectName(original->objectName());
            copy->setAlignment(original->alignment());
            copy->setWordWrap(original->wordWrap());
            copy->setAttribute(Qt::WA_TranslucentBackground);
        }
        copy->setText(original->text());
        // One pixel up and left (white), one pixel down and right (black).
        copy->setGeometry(original->geometry().translated(d, d));
        copy->stackUnder(original);
        copy->setVisible(original->isVisibleTo(this));
        QPalette palette = copy->palette();
        palette.setColor(QPalette::WindowText, d < 0 ? Qt::white : Qt::black);
        copy->setPalette(palette);
        CopyFont(original, copy);
    }
}

void Splash::openWithBoxDisabled(const QStringList& targets, int showCommand) {
    setEnabled(false);
    for (const QString& target : targets) {
        opener()(target, showCommand);
    }
    setEnabled(true);
}

void Splash::paintEvent(QPaintEvent* event) {
    // The box ends at its bottom line, its client height of 3240 twips, whatever height it was
    // given.
    const int clientHeight = platform::twips::toPixels(ClientHeight, twipsPerPixelY());
    if (height() != clientHeight) {
        setFixedHeight(clientHeight);
    }
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

Splash::DisplayResult Splash::Display(const QString& libraryFolder) {
    LibraryFolder() = libraryFolder;
    LogFile() = libraryFolder + QStringLiteral("/") + text(InternalName) + QStringLiteral(".log");
    // A host without a Qt application of its own gets one for the time the box is shown,
    // provided there is a display to show it on. A host whose application cannot hold widgets
    // (a QCoreApplication or QGuiApplication) cannot get one beside it: a widget there would
    // abort the host.
    std::unique_ptr<QApplication> application;
    if (QCoreApplication::instance() == nullptr) {
        if (qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
            qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            return DisplayResult::NoDisplay;
        }
        static int argumentCount = 1;
        static char name[] = "chimebox";
        static char* arguments[] = {name, nullptr};
        application = std::make_unique<QApplication>(argumentCount, arguments);
    } else if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        return DisplayResult::NoWidgetsApplication;
    }
    installLibraryTranslations();
    std::unique_ptr<Splash>& box = boxOfThread();
    if (!box) {
        box = std::make_unique<Splash>(hostWindow());
    }
    box->FillAboutBox();
    box->centreOnOwner();
    box->exec();
    // Closing unloads the box; the next Display loads a new one.
    box.reset();
    QCoreApplication::processEvents();
    return DisplayResult::Shown;
}

QWidget* Splash::hostWindow() {
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() != Qt::Popup &&
            dynamic_cast<Splash*>(window) == nullptr) {
            return window;
        }
    }
    return nullptr;
}

// Centred with the height that the first paint trims the box to; without an owner the
// toolkit centres it on the screen.
void Splash::centreOnOwner() {
    const QWidget* owner = parentWidget();
    if (owner == nullptr || !owner->isVisible()) {
        return;
    }
    const QRect frame = owner->frameGeometry();
    const int clientHeight = static_cast<int>(std::lround(ClientHeight / twipsPerPixelY()));
    move(frame.center().x() - width() / 2, frame.center().y() - clientHeight / 2);
}

}  // namespace chimebox
