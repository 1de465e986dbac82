// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Every sentence the game shows, written once; the Slovak is the game's own, odd letters included.
// "%1" (and "%2") stand for the numbers that a sentence names, filled in with arg().
namespace sentence {

// Window captions; the clock adds the game and visit times to the last three.
inline const QString SetUpCaption = QStringLiteral("Kavernik: Príprava na vstup do jaskyne");
inline const QString EntranceCaption = QStringLiteral("Kavernik: Vchod do jaskyne");
inline const QString AdminCaption = QStringLiteral("Kavernik: admin");
inline const QString GroupCaptionPrefix = QStringLiteral("Kavernik: skupina ");
inline const QString VisitTime = QStringLiteral(" (čas strávený v jaskyni : %1:%2)");

// Set-up and start-up.
inline const QString WrongAdminPassword = QStringLiteral("Zlé heslo!!!");
inline const QString LimitFileBroken = QStringLiteral("Vstupný súbor limit.txt chybný!");
inline const QString CodesFileMissing = QStringLiteral("Súbor s kódmi sa nenašiel, použije sa default.");
inline const QString CodesFileShort = QStringLiteral("Súbor s kódmi obsahuje len %1 kódov. Zvyšné ostanú default.");
inline const QString PasswordsFileMissing = QStringLiteral("Súbor s heslami sa nenašiel, použije sa default.");
inline const QString PasswordsFileEmpty = QStringLiteral("Súbor s heslami je prázdny. Heslá ostanú default.");
inline const QString PasswordsFileShort = QStringLiteral("Súbor s heslami obsahuje len %1 hesiel. Zvyšné ostanú default.");
inline const QString CaveFileMissing = QStringLiteral("Súbor s poľom sa nenašiel, použije sa default.");
inline const QString CaveFileShort = QStringLiteral("Súbor s poľom obsahuje len %1 údajov. Zvyšné ostanú default.");
// A second copy started in the folder of a running game.
inline const QString AnotherCopyRuns =
    QStringLiteral("V tomto priečinku už beží iná kópia hry Kavernik, táto sa preto ukončí.");

// The saved game.
inline const QString SaveFailed = QStringLiteral("Hru sa nepodarilo uložiť do súboru data.txt!");
inline const QString SavedGameMissing = QStringLiteral("Nenašiel som vstupný súbor!");
inline const QString SavedGameBroken = QStringLiteral("Vstupný súbor chybný!");
// Added to the caption for as long as saving fails, and asked at a close while it fails.
inline const QString NotSavedMark = QStringLiteral(" – hra sa neukladá!");
inline const QString CloseUnsaved = QStringLiteral(
    "Hru sa nepodarilo uložiť do súboru data.txt. Ak program zavrieš, neuložený stav hry sa stratí. Zavrieť aj tak?");
inline const QString CloseAnyway = QStringLiteral("Zavrieť");
inline const QString StayOpen = QStringLiteral("Nezatvárať");

// Login.
inline const QString WrongPassword = QStringLiteral("Nesprávne heslo!");
inline const QString UnknownGroup = QStringLiteral("Nesprávny názov skupiny!");
inline const QString GameOver = QStringLiteral("Už je po všetkom!");

// Code words: the label of code i, open or redeemed, and the message for a wrong word in its field.
inline const QString CodeNumber = QStringLiteral("%1.");
inline const QString CodeRedeemed = QStringLiteral("%1.   OK");
inline const QString WrongCode = QStringLiteral("%1. kód nie je taký!");

// Steps: the left edge's sentence has "jaskyňu", the other three edges' "jaskuňu".
inline const QString LeftEdge = QStringLiteral("Nemôžeš ísť mimo jaskyňu!");
inline const QString OtherEdge = QStringLiteral("Nemôžeš ísť mimo jaskuňu!");
inline const QString NoLight = QStringLiteral("Nemáš svetlo, musíš získať kódy!");
inline const QString RoomHeld = QStringLiteral("Miestnosť je obsadená!");

// Leaving the cave.
inline const QString VisitOver = QStringLiteral("Musíš z jaskyne odísť!");
inline const QString ClosedWithGroupInside = QStringLiteral("To už nikdy nerob! Zavolaj rýchlo admina.");

// Names for screen readers of numbered controls that show no text of their own.
inline const QString CodeFieldName = QStringLiteral("Kód %1");
inline const QString GroupNameFieldName = QStringLiteral("Názov %1. skupiny");
inline const QString GroupColorName = QStringLiteral("Farba %1. skupiny");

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
inline const QString FileNotSaved = QStringLiteral("Súbor %1 sa nedá uložiť. Vyber iný priečinok.");

// The help window: the rules, the organiser's guide and the keys, in Slovak.
inline const QString HelpTitle = QStringLiteral("Kavernik: pomocník");

} // namespace sentence
