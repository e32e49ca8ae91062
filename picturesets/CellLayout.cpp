// Builds and places the picture cells and their frame.
#include "picturesets/CellLayout.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>

#include "picturesets/PictureCell.h"
#include "picturesets/PictureFile.h"

namespace picturesets {

// Creates the cells, their frame and the buttons as child widgets, which Qt deletes with their
// parents. Cell places are given in twips and turned into pixels by the caller's scale, while a
// button's place arrives ready made.
platform::twips::Twips screenScale() { return platform::twips::Twips::ofScreen(); }

std::array<PictureCell*, PictureCount> makeCells(QWidget* form, const platform::twips::Twips& scale,
                                                 double top) {
    std::array<PictureCell*, PictureCount> cells{};
    for (int position = 0; position < 10; ++position) {
        auto* cell = new PictureCell(position, form);
        // Position 9 falls in column 1, row 2: left 2520, top + 1080. It ends at 3000, just short
        // of the frame at 3060.
        cell->setGeometry(scale.rect(1980 + 540 * (position % 4), top + 540 * (position / 4),
                                     CellTwips, CellTwips));
        cells[static_cast<std::size_t>(position)] = cell;
    }
    auto* frame = new QGroupBox(form);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setAccessibleName(QCoreApplication::translate("CellLayout", "Wild tile and bomb"));
    frame->setGeometry(scale.rect(3060, top + 1080, 1275, 795));
    for (int position = 10; position < PictureCount; ++position) {
        auto* cell = new PictureCell(position, frame);
        // Measured from the frame's corner, not the form's: position 11 is at 675 here, so 3735
        // across the form.
        cell->setGeometry(scale.rect(135 + 540 * (position - 10), 195, CellTwips, CellTwips));
        cells[static_cast<std::size_t>(position)] = cell;
    }
    return cells;
}

QPushButton* makeButton(QWidget* form, const QString& name, const QString& caption, QRect place) {
    auto* button = new QPushButton(caption, form);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setAutoDefault(false);
    return button;
}

}  // namespace picturesets
