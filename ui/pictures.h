// The forms' pictures without Qt's image-format plugins: PNG files that
// QtGui decodes itself. A picture file whose format Qt has to guess (QIcon,
// QPixmap or QImage made from a file name) loads every plugin first.
#pragma once

#include <QIcon>
#include <QImage>

class QWidget;

namespace zensurex {

// The PNG file at path, read by QtGui's own decoder; a null image if it
// is not one.
QImage ReadPng(const QString &path);

// Every PNG in the resource folder ":/<name>", one a size.
QIcon Picture(const QString &name);

// Gives the form and every object in it that names a picture in the form
// property "picture" that picture: as the window's icon, as a page's tab
// icon, or as its own icon (buttons, menus, actions).
void ShowPictures(QWidget &form);

} // namespace zensurex
