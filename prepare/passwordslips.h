// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>

// The passwords as slips to cut out, in the code cards' form: one per group with its number and
// password, then one for the administrator. passwords[0] is the administrator's.
QByteArray passwordSlipsPdf(const QStringList &passwords);
