// Writes Tavo's icon into an icon theme directory: scalable/apps/tavo.svg and
// NxN/apps/tavo.png for every size given.
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "painting/AppIcon.h"

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <icon theme dir> <size>...\n", argv[0]);
        return 2;
    }
    const QDir theme(QString::fromLocal8Bit(argv[1]));
    const QString scalable = QStringLiteral("scalable/apps");
    if (!theme.mkpath(scalable)) return 1;
    QFile svg(theme.filePath(scalable + QStringLiteral("/tavo.svg")));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(tavo::ui::appIconSvg()) < 0) return 1;
    for (int i = 2; i < argc; ++i) {
        const int side = std::atoi(argv[i]);
        const QString dir = QStringLiteral("%1x%1/apps").arg(side);
        if (side <= 0 || !theme.mkpath(dir)) return 1;
        if (!tavo::ui::appIconImage(side).save(theme.filePath(dir + QStringLiteral("/tavo.png"))))
            return 1;
    }
    return 0;
}
