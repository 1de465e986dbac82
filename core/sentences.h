#pragma once

#include <QString>

// Every sentence the game shows, written once and used by name.
namespace sentence {

// The organisers' tools: code cards, the projector's scoreboard, the results.
inline const QString SaveCodeCards = QStringLiteral("Uložiť kartičky s kódmi");
inline const QString CodeCardsFilter = QStringLiteral("Dokument PDF (*.pdf)");
inline const QString CodeCardsTitle = QStringLiteral("Kavernik: kartičky s kódmi");
inline const QString CodeCardNumber = QStringLiteral("Kód %1");
inline const QString SaveResults = QStringLiteral("Uložiť výsledky");
inline const QString ResultsFilter = QStringLiteral("Tabuľka CSV (*.csv)");
inline const QString ResultsHeading = QStringLiteral("Skupina;Poklad;Svetlo;Získané kódy;Čas hry");
inline const QString ScoreboardTitle = QStringLiteral("Kavernik: tabuľa");
inline const QString GameTime = QStringLiteral("Čas hry: %1");
inline const QString SaveCancelled = QStringLiteral("Ukladanie je zrušené, nič sa neuložilo.");
inline const QString SaveFailed = QStringLiteral("Súbor %1 sa nedá uložiť. Vyber iný priečinok.");

} // namespace sentence
