// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sharppicture.h"

#include "platform/builtinpicture.h"

#include <QEvent>
#include <QImage>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The highest multiple looked for: at ratio 4 the 3x file is enlarged.
constexpr int LargestSource = 3;

} // namespace

SharpPicture::SharpPicture(QLabel *label, const QString &source, const QString &largerSources)
    : QObject(label)
    , label(label)
    , source(source)
    , largerSources(largerSources)
{
    label->installEventFilter(this);
    fit();
}

bool SharpPicture::eventFilter(QObject *, QEvent *event)
{
    // The ratio can differ once the label is shown or has changed screens.
    if (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal)
        fit();
    return false;
}

void SharpPicture::fit()
{
    const double ratio = label->devicePixelRatioF();
    if (ratio == shownRatio)
        return;
    shownRatio = ratio;
    QImage plain = builtInPicture(source);
    if (ratio == 1 || plain.isNull()) {
        label->setPixmap(QPixmap::fromImage(std::move(plain)));
        return;
    }
    const int sourceRatio = std::clamp(int(std::ceil(ratio - 0.01)), 1, LargestSource);
    const QImage larger(sourceFor(sourceRatio));
    QImage fitted = (larger.isNull() ? plain : larger)
                        .scaled((QSizeF(plain.size()) * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(ratio);
    label->setPixmap(QPixmap::fromImage(std::move(fitted)));
}

QString SharpPicture::sourceFor(int ratio) const
{
    return ratio == 1 ? source : largerSources.arg(ratio);
}
