// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/correction.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// "Opraviť skupinu": a referee sets one group's light, treasure and room, and says why. It can be
// confirmed only with a reason and a room that no other group holds; no value can go below zero.
class CorrectionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CorrectionDialog(QWidget *parent = nullptr);

    Correction correction() const;
    QString reason() const;

private:
    QSpinBox *addNumber(const QString &label, const QString &name, int lowest, int highest);
    void showGroup();
    void allowOnlyAFreeRoomWithAReason();

    QList<int> taking;
    QComboBox *group;
    QSpinBox *light;
    QSpinBox *treasure;
    QSpinBox *column;
    QSpinBox *row;
    QLineEdit *reasonEdit;
    QLabel *roomNote;
    QDialogButtonBox *buttons;
};
