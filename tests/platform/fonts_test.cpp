#include "platform/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

// Each design name, made with designFont, names an installed face outright (so that
// no font look-up has to search fontconfig for stand-ins), and that face is the one
// a font of the design name reaches through the substitutions.
TEST(Fonts, DesignFontsNameTheInstalledStandIn)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString &design : { fonts::pGothic, fonts::pMincho, fonts::mincho }) {
        for (const bool bold : { false, true }) {
            SCOPED_TRACE(design.toStdString() + (bold ? " bold" : ""));
            const QFont font = fonts::designFont(design, 15.75, bold);
            EXPECT_TRUE(installed.contains(font.family(), Qt::CaseInsensitive))
                << font.family().toStdString();
            QFont byDesignName(design);
            byDesignName.setPointSizeF(15.75);
            byDesignName.setBold(bold);
            EXPECT_EQ(QFontInfo(font).family(), QFontInfo(byDesignName).family());
            EXPECT_EQ(font.pointSizeF(), 15.75);
            EXPECT_EQ(font.bold(), bold);
        }
    }
    EXPECT_EQ(QApplication::font().family(), fonts::designFont(fonts::pGothic, 9).family());
}
