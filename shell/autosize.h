// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// Keeps an area exactly as large as the extent of its visible children, from its top-left corner,
// refitting whenever one of them is shown, hidden, moved or resized. A window whose layout has the
// SetFixedSize constraint follows the area.
class AutoSize final : public QObject
{
public:
    explicit AutoSize(QWidget *area);

    void fit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QObject *child);

    QWidget *area;
};
