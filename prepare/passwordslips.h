// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>

// The passwords as slips to cut out, ten to an A4 page, one per group and then the administrator's.
// A slip cannot be taken for a code card: a black band across its top says "Heslo" and whose it is
// ("1. skupina"), a thick black frame holds it, and it has no cave entrance. passwords[0] is the
// administrator's; groupNames[0] is group 1's name, printed under the band when there is one.
QByteArray passwordSlipsPdf(const QStringList &passwords, const QStringList &groupNames = {});
