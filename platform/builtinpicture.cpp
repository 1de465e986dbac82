// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/builtinpicture.h"

#include <QFileInfo>
#include <QImageReader>

QImage builtInPicture(const QString &resource)
{
    QImageReader reader(resource, QFileInfo(resource).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
