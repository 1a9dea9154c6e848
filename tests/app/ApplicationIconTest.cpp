#include <gtest/gtest.h>

#include <QImage>

#include "app/ApplicationIcon.h"

namespace velmora {
namespace {

// The icon travels inside the program: every size the window manager asks for is there and
// drawn (not Qt's fallback), whatever the working folder.
TEST(ApplicationIconTest, CarriesTheDrawnIconInEverySize) {
    const QIcon icon = ApplicationIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        // The dark sky inside the wheel, above the crescent; a blank pixmap has none.
        const QColor sky = image.pixelColor(size / 2, size / 4);
        EXPECT_GT(sky.alpha(), 200);
        EXPECT_LT(sky.red(), 120);
        EXPECT_GT(sky.blue(), sky.red());
    }
}

}  // namespace
}  // namespace velmora
