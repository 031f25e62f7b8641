/*
 * Checks the picture lookup. IconResource gives a usable icon for each id in a fixed set and a
 * null icon for any other id, while BitmapResource gives the logo. The drawing checks use
 * OpaqueShare to reject pictures that render almost empty. A separate check compares the two tray
 * pictures by lightness alone.
 */
#include "res/Pictures.h"

#include <QImage>

#include <gtest/gtest.h>

namespace linkpanel {
namespace {

// Counts pixels whose alpha is over 128 as a share of all pixels. For example, a 16 by 16 image
// with 30 such pixels gives 30/256 ≈ 0.117, just above the 0.1 floor used below.
double OpaqueShare(const QImage& image) {
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            opaque += qAlpha(image.pixel(x, y)) > 128;
        }
    }
    return double(opaque) / (image.width() * image.height());
}

TEST(Pictures, EveryIconDrawsAtTrayAndWindowSizes) {
    for (int id : {128, 131, 132, 142, 145, 149, 160, 175}) {
        SCOPED_TRACE(id);
        const QIcon icon = IconResource(id);
        ASSERT_FALSE(icon.isNull());
        // 16 and 22 are tray sizes and 48 is a window size. Each must come back at exactly the
        // size asked for.
        for (int size : {16, 22, 48}) {
            const QImage image = icon.pixmap(size, size).toImage();
            EXPECT_EQ(image.size(), QSize(size, size));
            EXPECT_GT(OpaqueShare(image), 0.1) << "nearly empty at " << size << " px";
        }
        // HiDPI: twice the pixels, not a blown-up small picture.
        const QPixmap hidpi = icon.pixmap(QSize(32, 32), 2.0);
        // A logical 32 by 32 at ratio 2.0 must hold 64 by 64 device pixels and keep the ratio.
        EXPECT_EQ(hidpi.size(), QSize(64, 64));
        EXPECT_DOUBLE_EQ(hidpi.devicePixelRatio(), 2.0);
    }
}

TEST(Pictures, UnknownIdsGiveNothing) {
    // These are ids next to or between the known ones. 170 is the logo's bitmap id and must not
    // also give an icon.
    for (int id : {0, 100, 129, 170, 176}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(IconResource(id).isNull());
    }
    // 128 is an icon id, and the bitmap lookup must not answer for it.
    EXPECT_TRUE(BitmapResource(128).isNull());
}

// Someone who cannot tell red from green must still tell the two tray pictures apart, so
// they must differ in lightness pattern, not only in hue.
TEST(Pictures, TrayPicturesDifferInShape) {
    const QImage connected =
        IconResource(128).pixmap(16, 16).toImage().convertToFormat(QImage::Format_Grayscale8);
    const QImage lost =
        IconResource(175).pixmap(16, 16).toImage().convertToFormat(QImage::Format_Grayscale8);
    int different = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // A pixel counts when it is light (gray over 200) in exactly one of the two pictures.
            // At least 20 of the 256 pixels must differ this way.
            different += (qGray(connected.pixel(x, y)) > 200) != (qGray(lost.pixel(x, y)) > 200);
        }
    }
    EXPECT_GE(different, 20);
}

TEST(Pictures, LogoHasItsOwnSize) {
    const QPixmap logo = BitmapResource(170);
    ASSERT_FALSE(logo.isNull());
    // deviceIndependentSize divides out the pixel ratio, so the logo must match LOGO_WIDTH by
    // LOGO_HEIGHT whatever ratio it was drawn at.
    EXPECT_EQ(logo.deviceIndependentSize().toSize(), QSize(LOGO_WIDTH, LOGO_HEIGHT));
    EXPECT_GT(OpaqueShare(logo.toImage()), 0.9);
}

}  // namespace
}  // namespace linkpanel
