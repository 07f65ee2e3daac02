// SPDX-License-Identifier: GPL-3.0-or-later
// A picture for the tiles read from a file: kept at a size suited to any board, a huge one scaled
// down as it is read, and files that are no pictures refused.
#include "ui/files/picture_file.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <zlib.h>

#include <algorithm>
#include <vector>

namespace {

// A number as PNG writes it, high byte first.
QByteArray BigEndian(quint32 value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

// A PNG chunk: its length, type, data and CRC-32.
void WriteChunk(QFile& file, const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type, 4) + data;
    file.write(BigEndian(quint32(data.size())));
    file.write(typed);
    file.write(BigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size())))));
}

// A PNG of one colour, `side` pixels square, written a row at a time and compressed as it goes, so
// that a picture far larger than any test could hold in memory takes a few hundred kilobytes.
bool WriteHugePng(const QString& path, int side, QRgb colour)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("\x89PNG\r\n\x1a\n", 8);
    QByteArray header = BigEndian(quint32(side)) + BigEndian(quint32(side));
    header += QByteArray("\x08\x02\x00\x00\x00", 5); // 8 bits a channel, colour, no interlace
    WriteChunk(file, "IHDR", header);

    std::vector<unsigned char> row(1 + 3 * std::size_t(side));
    for (std::size_t x = 0; x < std::size_t(side); ++x) {
        row[1 + 3 * x] = static_cast<unsigned char>(qRed(colour));
        row[2 + 3 * x] = static_cast<unsigned char>(qGreen(colour));
        row[3 + 3 * x] = static_cast<unsigned char>(qBlue(colour));
    }
    z_stream stream{};
    deflateInit(&stream, Z_DEFAULT_COMPRESSION);
    QByteArray compressed;
    std::vector<unsigned char> out(1 << 16);
    for (int y = 0; y < side; ++y) {
        stream.next_in = row.data();
        stream.avail_in = uInt(row.size());
        do {
            stream.next_out = out.data();
            stream.avail_out = uInt(out.size());
            deflate(&stream, y == side - 1 ? Z_FINISH : Z_NO_FLUSH);
            compressed.append(reinterpret_cast<const char*>(out.data()), qsizetype(out.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    WriteChunk(file, "IDAT", compressed);
    WriteChunk(file, "IEND", {});
    return true;
}

} // namespace

class PictureFileTest : public QObject {
    Q_OBJECT

private slots:
    void sourceSize_data();
    void sourceSize();
    void sourceSideFitsTheScreens();
    void readAtTheSourceSize();
    void hugeReadScaled();
    void notPictures_data();
    void notPictures();
};

void PictureFileTest::sourceSize_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<int>("side");
    QTest::addColumn<QSize>("kept");
    QTest::newRow("small, as it is") << QSize(640, 480) << 1024 << QSize(640, 480);
    QTest::newRow("the side exactly") << QSize(1024, 1024) << 1024 << QSize(1024, 1024);
    QTest::newRow("square, down to the side") << QSize(20000, 20000) << 1024 << QSize(1024, 1024);
    QTest::newRow("wide photo: its height") << QSize(4000, 3000) << 1500 << QSize(2000, 1500);
    QTest::newRow("tall photo: its width") << QSize(3000, 4000) << 1500 << QSize(1500, 2000);
    // 16 Mi pixels at most: a long panorama is kept below the side.
    QTest::newRow("long panorama") << QSize(64000, 4000) << 3072 << QSize(16384, 1024);
}

void PictureFileTest::sourceSize()
{
    QFETCH(QSize, image);
    QFETCH(int, side);
    QTEST(PictureSourceSize(image, side), "kept");
}

// The screens' largest side, within a size that draws a small board sharply and one a large
// screen holds.
void PictureFileTest::sourceSideFitsTheScreens()
{
    const int side = PictureSourceSide();
    QVERIFY(side >= 1024 && side <= 3072);
    const QSize screen = QGuiApplication::primaryScreen()->size()
                         * QGuiApplication::primaryScreen()->devicePixelRatio();
    QVERIFY(side >= std::min(3072, std::max(screen.width(), screen.height())));
}

// A picture larger than the side comes back at the source size, its content scaled, not cut.
void PictureFileTest::readAtTheSourceSize()
{
    QTemporaryDir folder;
    QImage image(1600, 1200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).fillRect(0, 0, 800, 1200, QColor(0x20, 0x60, 0xC0));
    const QString path = folder.filePath("half-blue.jpg");
    QVERIFY(image.save(path, "JPG", 95));

    const QImage read = ReadPicture(path, 600);

    QCOMPARE(read.size(), QSize(800, 600));
    QVERIFY(qBlue(read.pixel(200, 300)) > 0xA0 && qRed(read.pixel(200, 300)) < 0x40);
    QCOMPARE(QColor(read.pixel(600, 300)).lightness() > 240, true);
}

// 20000 x 20000 pixels would take 1.5 GiB in colour; read scaled, the picture is the size it is
// kept at and no larger, and Qt's own limit on one image, far below the whole, never refuses it.
void PictureFileTest::hugeReadScaled()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("huge.png");
    QVERIFY(WriteHugePng(path, 20000, qRgb(0x20, 0x80, 0xC0)));
    QVERIFY(QFile(path).size() < 16 << 20);

    const QImage read = ReadPicture(path, 1024);

    QCOMPARE(read.size(), QSize(1024, 1024));
    QVERIFY(read.sizeInBytes() <= 4 * 1024 * 1024);
    QCOMPARE(read.pixel(512, 512), qRgb(0x20, 0x80, 0xC0));
}

void PictureFileTest::notPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("missing") << "gone.png" << QByteArray();
    QTest::newRow("text named .png") << "words.png" << QByteArray("these are words, not a picture\n");
    QTest::newRow("empty") << "empty.jpg" << QByteArray("");
    QTest::newRow("PNG cut short") << "cut.png" << QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR", 16);
    QTest::newRow("a folder") << "folder.png" << QByteArray("folder");
}

void PictureFileTest::notPictures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    if (bytes == "folder") {
        QVERIFY(QDir(folder.path()).mkdir(name));
    } else if (!bytes.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QVERIFY(ReadPicture(path).isNull());
}

QTEST_MAIN(PictureFileTest)
#include "picture_file_test.moc"
