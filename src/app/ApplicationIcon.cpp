#include "app/ApplicationIcon.h"

#include <QString>

// A static library's resources are registered by name before their first use; the macro
// declares a global function, so it is called outside the namespace.
static void RegisterIconResources() { Q_INIT_RESOURCE(velmora); }

namespace velmora {

QIcon ApplicationIcon() {
    RegisterIconResources();
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/velmora-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace velmora
