#include "pictures.h"

#include <QDir>
#include <QHash>
#include <QImageReader>
#include <QPixmap>
#include <QTabWidget>

namespace zensurex {
namespace {

constexpr char PictureProperty[] = "picture";

// The page control that shows object as one of its pages, if any.
QTabWidget *PagesOf(QObject *object)
{
    auto *page = qobject_cast<QWidget *>(object);
    QWidget *stack = page ? page->parentWidget() : nullptr;
    auto *pages = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
    return pages && pages->indexOf(page) >= 0 ? pages : nullptr;
}

} // namespace

QImage ReadPng(const QString &path)
{
    QImageReader reader(path, "png");
    // A reader that may guess asks every plugin before QtGui's own decoder.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon Picture(const QString &name)
{
    QIcon icon;
    const QDir folder(QStringLiteral(":/") + name);
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files))
        icon.addPixmap(QPixmap::fromImage(ReadPng(file.filePath())));
    return icon;
}

void ShowPictures(QWidget &form)
{
    QObjectList objects = form.findChildren<QObject *>();
    objects.prepend(&form);
    QHash<QString, QIcon> read;   // a picture that several objects name is read once
    for (QObject *object : std::as_const(objects)) {
        const QString name = object->property(PictureProperty).toString();
        if (name.isEmpty())
            continue;
        auto found = read.constFind(name);
        if (found == read.cend())
            found = read.insert(name, Picture(name));
        const QIcon &picture = *found;
        if (object == &form)
            form.setWindowIcon(picture);
        else if (QTabWidget *pages = PagesOf(object))
            pages->setTabIcon(pages->indexOf(static_cast<QWidget *>(object)), picture);
        else
            object->setProperty("icon", picture);
    }
}

} // namespace zensurex
