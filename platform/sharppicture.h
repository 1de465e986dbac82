// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QLabel;

// Shows a picture on a label as sharp as its screen allows: pixel for pixel at scale 1 from
// `source`, one of the program's own pictures (see builtInPicture), and on a scaled screen drawn
// from the source made for 2 or 3 times its size (`largerSources`, with "%1" for the 2 or 3),
// fitted to the device pixels it covers, rather than enlarged from its smallest source.
class SharpPicture final : public QObject
{
public:
    SharpPicture(QLabel *label, const QString &source, const QString &largerSources);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();
    QString sourceFor(int ratio) const;

    QLabel *label;
    QString source;
    QString largerSources;
    double shownRatio = 0;
};
