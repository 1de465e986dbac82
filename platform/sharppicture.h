// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QLabel;

// Shows a picture on a label as sharp as its screen allows: pixel for pixel at scale 1, and on a
// scaled screen drawn from the source made for 2 or 3 times its size ("name@2x.jpg" beside
// "name.jpg"), fitted to the device pixels it covers, rather than enlarged from its smallest source.
class SharpPicture final : public QObject
{
public:
    SharpPicture(QLabel *label, const QString &source);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();
    QString sourceFor(int ratio) const;

    QLabel *label;
    QString source;
    double shownRatio = 0;
};
