// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/preparedgroups.h"
#include "platform/colordialog.h"

#include <QGroupBox>
#include <QList>

class QLineEdit;
class QPushButton;

// "Skupiny": the six groups' names and colours prepared before the day, for the set-up screen and
// the password slips. A colour is chosen in the game's own colour dialog.
class GroupFields : public QGroupBox
{
    Q_OBJECT

public:
    explicit GroupFields(QWidget *parent = nullptr);

    PreparedGroups groups() const;
    void setGroups(const PreparedGroups &groups);

signals:
    void edited();

private:
    void chooseColor(int group);
    void showColor(int group);

    QList<QLineEdit *> names;
    QList<QPushButton *> swatches;
    PreparedGroups shown;
    TColorDialog colorDialog;
};
