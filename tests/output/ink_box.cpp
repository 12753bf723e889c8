// Reports the size of a picture and where it has ink, for the tests with a
// real print daemon and a real X clipboard. Usage: ink_box <png> [x y w h].
// Prints "size W H", "box X Y W H" of all pixels darker than near-white,
// and with a region also "mean M", its mean grey level (0 black .. 255 white).
#include <charconv>
#include <cstdio>
#include <string>

#include <QCoreApplication>
#include <QImage>

namespace {

bool IsInk(QRgb pixel) { return qGray(pixel) < 250; }

bool ParseInt(const char *text, int &value)
{
    const std::string s(text);
    return std::from_chars(s.data(), s.data() + s.size(), value).ec == std::errc();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QImage image;
    if ((argc != 2 && argc != 6) || !image.load(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: ink_box <png> [x y w h]\n");
        return 2;
    }
    image = image.convertToFormat(QImage::Format_RGB32);

    std::printf("size %d %d\n", image.width(), image.height());
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsInk(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    std::printf("box %d %d %d %d\n", box.x(), box.y(), box.width(), box.height());

    if (argc == 6) {
        int x = 0, y = 0, w = 0, h = 0;
        if (!ParseInt(argv[2], x) || !ParseInt(argv[3], y) || !ParseInt(argv[4], w) || !ParseInt(argv[5], h)) {
            std::fprintf(stderr, "usage: ink_box <png> [x y w h]\n");
            return 2;
        }
        const QRect region = QRect(x, y, w, h).intersected(image.rect());
        long long sum = 0;
        for (int py = region.top(); py <= region.bottom(); ++py)
            for (int px = region.left(); px <= region.right(); ++px)
                sum += qGray(image.pixel(px, py));
        const long long count = qMax<long long>(1, (long long)region.width() * region.height());
        std::printf("mean %lld\n", sum / count);
    }
    return 0;
}
