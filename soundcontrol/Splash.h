// The library's about box: company, fitted title, version line, comments, Log, WWW and Close.
#pragma once

#include <QDialog>
#include <QFont>
#include <QString>
#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace chimebox {

// Places and sizes are kept in twips (the box 6105 x 3660, its client area 3240 high) and turned
// into pixels with the screen's twips per pixel (1440 / logical dpi).
class Splash : public QDialog {
public:
    // Opens a folder, a file or a web address; the show command is the one the box passes
    // (1 normal, 5 show). Tests put their own in place to see what would be opened.
    using Opener = std::function<void(const QString& target, int showCommand)>;

    explicit Splash(QWidget* owner = nullptr);

    // Fills the thread's box (loading it when needed) and shows it modally; returns when it
    // has been closed, which unloads it. The folder is the library's own: the Log button
    // offers it and the log file in it.
    // Shown from a host window, the box is centred on that window. A host whose application
    // object is not a widgets application gets no box and is told so.
    enum class DisplayResult { Shown, NoDisplay, NoWidgetsApplication };
    static DisplayResult Display(const QString& libraryFolder);

    // Fills every label and button; each step that fails is skipped, and the whole can be run
    // again with the same result.
    void FillAboutBox();

    static QString& LogFile();
    static QString& LibraryFolder();
    static void setOpener(Opener opener);

    // The rules of the filling, on their own.
    static QString versionLine(int major, int minor, int revision);
    static int commentLines(double widthRatio);
    // The height that one line of a label's text takes in the font, in pixels: the line itself
    // and the leading that the toolkit puts between wrapped lines.
    static double lineHeight(const QFont& font);
    // The largest size from 15 points up at which the title fits its label (on one line, or
    // on two when it is too wide), less one, so never below 14.
    static int fitTitleSize(QFont font, const QString& title, double labelWidthTwips,
                            double labelHeightTwips, double twipsPerPixelX, double twipsPerPixelY);

    static constexpr int ClientHeight = 3240;

    // The host's window that the box belongs to: the active one, else the first visible
    // window. Null when the host shows none.
    static QWidget* hostWindow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    using LabelArray = std::array<QLabel*, 3>;

    QLabel* makeLabel(const char* name, int left, int top, int width, int height, QColor colour,
                      const QFont& font, bool wordWrap);
    QPushButton* makeButton(const char* name, const QString& caption, int left, int top);
    void EmbossLabel(LabelArray& labels);
    static void CopyFont(const QWidget* from, QWidget* to);
    void place(QWidget* widget, double left, double top, double width, double height);
    double twipsPerPixelX() const;
    double twipsPerPixelY() const;
    void openWithBoxDisabled(const QStringList& targets, int showCommand);
    void centreOnOwner();

    LabelArray m_company{};
    LabelArray m_title{};
    LabelArray m_version{};
    LabelArray m_copyright{};
    QLabel* m_comment = nullptr;
    QPushButton* m_logButton = nullptr;
    QPushButton* m_webButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};

}  // namespace chimebox
