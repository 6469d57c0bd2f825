#include "app/window/app_icon.h"

// The resource file is compiled into a static library, whose unreferenced
// objects the linker would drop: register it explicitly, once. This stays in
// the global namespace, where the resource's own registration function lives.
static void RegisterResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(vesk);
        return true;
    }();
    (void)registered;
}

namespace vesk {

namespace {

const QString kIconPath = QStringLiteral(":/vesk/vesk.png");

}  // namespace

QIcon AppIcon() {
    RegisterResources();
    return QIcon(kIconPath);
}

QPixmap AppIconPixmap(int size) {
    RegisterResources();
    return QPixmap(kIconPath).scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace vesk
