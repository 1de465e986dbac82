// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/preparedgroups.h"

#include <QByteArray>
#include <QStringList>

// The passwords as slips to cut out, ten to an A4 page, one per group and then the administrator's.
// A slip cannot be taken for a code card: a black band across its top says "Heslo" and whose it is
// ("1. skupina"), a thick black frame holds it, and it has no cave entrance. passwords[0] is the
// administrator's. A group prepared with a name has its name under the band, beside its colour.
QByteArray passwordSlipsPdf(const QStringList &passwords, const PreparedGroups &groups = {});
