#include "app/export/picture_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace vesk {

QFont PictureFont() {
    QFont general = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    general.setStyleHint(QFont::SansSerif);
    // The face the default resolves to, by its real name, so that an SVG
    // viewer looks for the same one.
    const QString sans = QFontInfo(general).family();
    QFont font;
    font.setFamilies({sans, QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans CJK")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    return font;
}

}  // namespace vesk
