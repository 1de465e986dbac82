// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screenfit.h"

#include "shell/displaycheck.h"

#include <QScreen>

#include <unistd.h>

#include <cmath>
#include <cstdio>

namespace {

constexpr double HalfAHundredth = 0.005;

// The scale the user asked of Qt, 1 where none or none that Qt takes.
double requestedScale()
{
    bool valid = false;
    const double requested = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&valid);
    return valid && requested > 0 ? requested : 1.0;
}

} // namespace

std::optional<double> fittingScale(const QSize &availableDevicePixels, double scaleInUse)
{
    const double widest = double(availableDevicePixels.width()) / DesignSize.width();
    const double highest = double(availableDevicePixels.height()) / DesignSize.height();
    // Down to a whole hundredth, so that the rounding of Qt's logical pixels cannot tip it over.
    const double fitting = std::floor(std::min(widest, highest) * 100) / 100;
    // A scale already lowered to fit is a hundredth's rounding away from it: it stays.
    if (fitting > scaleInUse - HalfAHundredth || fitting <= 0)
        return std::nullopt;
    return fitting;
}

std::unique_ptr<QApplication> openFittingTheScreen(int &argc, char **argv, char *const *programArguments)
{
    auto application = openOnDisplay(argc, argv);
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return application;
    const double inUse = screen->devicePixelRatio();
    const QSize available = (QSizeF(screen->availableGeometry().size()) * inUse).toSize();
    const std::optional<double> fitting = fittingScale(available, inUse);
    if (!fitting)
        return application;
    // The desktop's own factor stays as it is and multiplies Qt's, so Qt's is lowered in proportion.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(requestedScale() * *fitting / inUse, 'g', 8));
    std::fflush(nullptr);
    execv("/proc/self/exe", programArguments);
    // Where the program cannot start again, it runs as large as the desktop asked.
    return application;
}
