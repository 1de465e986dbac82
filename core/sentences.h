#pragma once

#include <QString>

// The sentences the game shows, each written once and used by name.
namespace sentence {

inline const QString AnotherCopyRuns =
    QStringLiteral("V tomto priečinku už beží iná kópia hry Kavernik, táto sa preto ukončí.");

} // namespace sentence
