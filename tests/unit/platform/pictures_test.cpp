/*
 * Checks the way pictures enter and leave the program: decoding bytes that a player might pick,
 * and saving into a folder. Test pictures are computed, encoded in memory and sometimes damaged,
 * so no image files are needed. Saving reports through a callback once await has let it finish,
 * and the saved file is read back through the same picker that players' files go through.
 */
#include <zlib.h>

#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>

#include "platform/desktop/picture_folder.h"
#include "platform/picture_picker.h"
#include "support.h"

namespace platform {
namespace {

QImage gradient(QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        // The colour changes with both coordinates and the alpha is half, so shifted, mirrored or
        // flattened pixels do not go unnoticed.
        for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgba(x * 7, y * 5, x * y, 128));
    }
    return image;
}

QByteArray encode(QSize size, const char* format) {
    QBuffer buffer;
    gradient(size).save(&buffer, format);
    return buffer.data();
}

QByteArray claimingToBeHuge(QByteArray png) {
    // Width and height of a PNG are at bytes 16 and 20, in its first chunk. The checksum at byte
    // 29 covers the 17 bytes from 12 on and is computed anew, so the picture is refused for its
    // size and not for a bad checksum.
    qToBigEndian<quint32>(30'000, png.data() + 16);
    qToBigEndian<quint32>(30'000, png.data() + 20);
    qToBigEndian<quint32>(crc32(0, reinterpret_cast<const Bytef*>(png.constData()) + 12, 17), png.data() + 29);
    return png;
}

TEST(Pictures, KeepTheirPixelsUnlessTheyAreTooLarge) {
    EXPECT_EQ(decodePicture(encode({30, 20}, "png")), gradient({30, 20}));
    EXPECT_EQ(decodePicture(encode({4096, 100}, "jpeg")).size(), QSize(2048, 50));
    // Scaling 9000 down to 2048 would make the width about 0.2, so it is held to one pixel.
    EXPECT_EQ(decodePicture(encode({1, 9000}, "png")).size(), QSize(1, 2048));
}

TEST(Pictures, AreTurnedUprightAsTheCameraNoted) {
    const QByteArray quarterTurn =
        QByteArray::fromHex("ffe1 0022 457869660000 4d4d002a00000008 0001 0112 0003 00000001 00060000 00000000");
    // Inserted after the two-byte start marker of the JPEG. The picture is both halved and turned,
    // so 4096 by 100 becomes 50 by 2048.
    EXPECT_EQ(decodePicture(encode({4096, 100}, "jpeg").insert(2, quarterTurn)).size(), QSize(50, 2048));
}

TEST(Pictures, OfAnyOtherKindOrBrokenOrAbsurdAreRefused) {
    const QByteArray png = encode({200, 200}, "png");
    const QByteArray jpeg = encode({200, 200}, "jpeg");
    for (const QByteArray& bytes : {QByteArray(), encode({8, 8}, "bmp"), png.left(png.size() / 2),
                                    jpeg.left(jpeg.size() / 2), jpeg.left(3), claimingToBeHuge(png)}) {
        EXPECT_TRUE(decodePicture(bytes).isNull()) << bytes.size();
    }
    EXPECT_EQ(pickFile("/no/such/file.png").outcome, Pick::Outcome::Failed);
}

TEST(PictureFolder, GivesEveryPictureAFileOfItsOwnAndReportsFailure) {
    const QTemporaryDir home;
    std::vector<bool> answers;
    const auto note = [&](bool saved) { answers.push_back(saved); };
    PictureFolder roll(home.filePath("Quelvane"));
    const auto waiting = roll.save(gradient({8, 8}), note);
    // Dropping the connection silences the answer but does not cancel the saving, so there are two
    // files and a single true.
    roll.save(gradient({8, 8}), note).disconnect();
    await(roll);
    const QFileInfoList files = QDir(home.filePath("Quelvane")).entryInfoList(QDir::Files);
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(pickFile(files[0].filePath()).picture, gradient({8, 8}));

    // A path that is already a file cannot become a folder, so this save has to report failure.
    PictureFolder blocked(files[0].filePath());
    const auto failing = blocked.save(gradient({8, 8}), note);
    await(blocked);
    EXPECT_THAT(answers, testing::ElementsAre(true, false));
}

}  // namespace
}  // namespace platform
