// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sharppicture.h"

#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

// The highest multiple looked for: at ratio 4 the 3x file is enlarged.
constexpr int LargestSource = 3;

} // namespace

SharpPicture::SharpPicture(QLabel *label, const QString &source)
    : QObject(label)
    , label(label)
    , source(source)
{
    // The label holds the plain picture from its form: at scale 1 it is not loaded twice.
    if (!label->pixmap().isNull())
        shownRatio = label->pixmap().devicePixelRatio();
    // The label is also the parent, so this object lasts as long as the label it filters.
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
    // Stored before loading, so a missing file is not tried again at every show.
    shownRatio = ratio;
    const QImage plain(source);
    if (ratio == 1 || plain.isNull()) {
        label->setPixmap(QPixmap::fromImage(plain));
        return;
    }
    // The 0.01 absorbs rounding noise: 1.5 picks 2, while 2.005 picks 2 and not 3.
    const int sourceRatio = std::clamp(int(std::ceil(ratio - 0.01)), 1, LargestSource);
    const QImage larger(sourceFor(sourceRatio));
    // The size comes from the plain picture, so 100 x 40 at ratio 1.5 becomes 150 x 60 device
    // pixels whichever file was loaded.
    QImage fitted = (larger.isNull() ? plain : larger)
                        .scaled((QSizeF(plain.size()) * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(ratio);
    label->setPixmap(QPixmap::fromImage(fitted));
}

QString SharpPicture::sourceFor(int ratio) const
{
    if (ratio == 1)
        return source;
    const QFileInfo file(source);
    return QStringLiteral("%1/%2@%3x.%4").arg(file.path(), file.completeBaseName()).arg(ratio).arg(file.suffix());
}
