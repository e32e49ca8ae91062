// The texts of the editor's messages and questions, in English; lines break at carriage returns.
// Shown through QCoreApplication::translate with the context "EditorTexts".
#pragma once

#include <QtGlobal>

namespace picturesets::texts {

// %1 lists the other kinds of picture the editor takes (".png, .svg"), which a set stores
// converted.
inline constexpr char HelpText[] = QT_TRANSLATE_NOOP(
    "EditorTexts",
    "The shapes can be any icon or picture of the type .ico, .bmp, .gif or .jpg, and also of the "
    "type %1. To change the image double click on it and select the new picture. Pictures are "
    "kept in their original format unless they are larger than 64x64. In those cases they are "
    "converted to smaller images in .BMP format. Pictures of the other types are always "
    "converted, small ones with transparent parts to .ICO. Any of the 12 images can be changed. "
    "It is best to choose images "
    "that are between 32x32 and 64x64 in order to retain any transparancy they may have. Using "
    "square images prevents distortion. All images are sized to fit the user's screen.");
inline constexpr char NewPrompt[] =
    QT_TRANSLATE_NOOP("EditorTexts", "Enter the name for the new set of shapes");
inline constexpr char NewTitle[] = QT_TRANSLATE_NOOP("EditorTexts", "New Shapes");
inline constexpr char RenamePrompt[] =
    QT_TRANSLATE_NOOP("EditorTexts", "Enter the new name for this set of shapes");
inline constexpr char RenameTitle[] = QT_TRANSLATE_NOOP("EditorTexts", "Rename Shapes");
inline constexpr char ForbiddenCharacters[] = QT_TRANSLATE_NOOP(
    "EditorTexts",
    "The name can not contain any of\rthe following characters.\r\r:  \\  /  *  ?  <  >  |");
inline constexpr char LeadingFullStop[] =
    QT_TRANSLATE_NOOP("EditorTexts", "The name can not start with a full stop.");
inline constexpr char NameInUse[] =
    QT_TRANSLATE_NOOP("EditorTexts", "That name is already in use by another set of shapes.");
inline constexpr char NameTooLong[] = QT_TRANSLATE_NOOP(
    "EditorTexts",
    "Although this is a valid name for this set of shapes, it is too long for the list box and "
    "may be confusing to other users.");
inline constexpr char SaveChanges[] = QT_TRANSLATE_NOOP("EditorTexts", "Save Changes?");
// %1 is the chosen file's full path.
inline constexpr char UnreadablePicture[] =
    QT_TRANSLATE_NOOP("EditorTexts", "This file can not be read as a picture:\r%1");

}  // namespace picturesets::texts
