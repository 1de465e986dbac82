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
// A configuration file (%1) that an editor left half in UTF-8, from its line %2 on.
inline const QString MixedEncoding = QStringLiteral(
    "Súbor %1 má na riadku %2 písmená v kódovaní UTF-8, hoci zvyšok súboru je vo Windows-1250, "
    "preto sa zobrazia pokazené. Ulož celý súbor v jednom kódovaní.");
// A second copy started in the folder of a running game.
inline const QString AnotherCopyRuns =
    QStringLiteral("V tomto priečinku už beží iná kópia hry Kavernik, táto sa preto ukončí.");
// A folder that cannot be locked, as on some network drives: the game goes on unguarded.
inline const QString FolderNotLockable = QStringLiteral(
    "Priečinok hry sa nedá zamknúť, preto hra nespozná, či v ňom už beží iná kópia. "
    "Spusti v tomto priečinku len jednu kópiu hry.");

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
// Asked before a new cave replaces a saved game: "%1" is its start time, "%2" its groups' names.
inline const QString ReplaceSavedGame = QStringLiteral(
    "V priečinku je uložená hra, ktorá sa začala o %1, so skupinami %2. Ak začneš novú hru, uložená hra sa "
    "odloží do priečinka zalohy.");
inline const QString ReplaceUnreadableSavedGame = QStringLiteral(
    "V priečinku je súbor data.txt, ktorý sa nedá prečítať ako uložená hra. Ak začneš novú hru, odloží sa "
    "do priečinka zalohy.");
inline const QString StartNewGame = QStringLiteral("Začať novú hru");
inline const QString GoBack = QStringLiteral("Späť");
inline const QString BackupFailed =
    QStringLiteral("Uloženú hru sa nepodarilo odložiť do priečinka zalohy, nová hra sa preto nezačala.");
// The saved game is in zalohy, but its history is not: "%1" is the history's file.
inline const QString HistoryNotMoved = QStringLiteral(
    "Priebeh predchádzajúcej hry sa nepodarilo presunúť do priečinka zalohy. Zostáva v súbore %1 a nová hra "
    "sa zapíše za ním.");

// Login.
inline const QString WrongPassword = QStringLiteral("Nesprávne heslo!");
inline const QString UnknownGroup = QStringLiteral("Nesprávny názov skupiny!");
inline const QString GameOver = QStringLiteral("Už je po všetkom!");
inline const QString GamePaused = QStringLiteral("Hra má práve prestávku, do jaskyne sa teraz nedá vstúpiť.");

// A number as the game labels things with it: a code, a place, a group.
inline const QString Ordinal = QStringLiteral("%1.");
// Code words: the label of code i, redeemed, and the message for a wrong word in its field.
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
inline const QString ResultsHeading = QStringLiteral("Poradie;Skupina;Poklad;Svetlo;Získané kódy;Čas hry");
inline const QString ScoreboardTitle = QStringLiteral("Kavernik: tabuľa");
inline const QString GameTime = QStringLiteral("Čas hry: %1");
inline const QString TimeLeft = QStringLiteral("Zostáva %1");
inline const QString Paused = QStringLiteral("Prestávka");
inline const QString GameEnded = QStringLiteral("Koniec hry");
inline const QString FiveMinutesLeft = QStringLiteral("Do konca hry zostáva 5 minút.");
inline const QString OneMinuteLeft = QStringLiteral("Do konca hry zostáva 1 minúta.");
inline const QString ChartLine = QStringLiteral("%1: %2 €");
inline const QString RankingLine = QStringLiteral("%1. %2: %3 €");
// The results to print: a ranking for the notice board, then a certificate for each group.
inline const QString SavePrintedResults = QStringLiteral("Uložiť výsledky na tlač");
inline const QString PrintedResultsTitle = QStringLiteral("Kavernik: výsledky");
inline const QString RankingHeading = QStringLiteral("Výsledky hry Kavernik");
inline const QString GameDate = QStringLiteral("Dátum: %1");
inline const QString GameLength = QStringLiteral("Dĺžka hry: %1");
inline const QString PlaceColumn = QStringLiteral("Poradie");
inline const QString GroupColumn = QStringLiteral("Skupina");
inline const QString TreasureColumn = QStringLiteral("Poklad");
inline const QString CertificateHeading = QStringLiteral("Diplom");
inline const QString CertificateAwarded = QStringLiteral("získava skupina");
inline const QString CertificatePlace = QStringLiteral("za %1. miesto v hre Kavernik");
inline const QString CertificateTreasure = QStringLiteral("s pokladom %1");
// The entry of the menu "Hra" that pauses the game, then resumes it; and the caption's mark meanwhile.
inline const QString PauseGame = QStringLiteral("&Prestávka");
inline const QString ResumeGame = QStringLiteral("&Pokračovať v hre");
inline const QString PausedMark = QStringLiteral(" – prestávka");
// A pause whose file could not be written holds only until the program ends.
inline const QString PauseNotKept = QStringLiteral(
    "Prestávka platí, ale nepodarilo sa ju uložiť, preto po novom spustení hry už platiť nebude.");
// "Zmeniť dĺžku hry…": the length of the running game.
inline const QString GameLengthTitle = QStringLiteral("Kavernik: dĺžka hry");
inline const QString GamePlayedSoFar = QStringLiteral("Hra zatiaľ trvá %1.");
inline const QString GameLengthLabel = QStringLiteral("&Dĺžka hry:");
inline const QString GameLengthHours = QStringLiteral("Dĺžka hry, hodiny");
inline const QString GameLengthMinutes = QStringLiteral("Dĺžka hry, minúty");
inline const QString ShortenEndsGame = QStringLiteral("Hra už trvá %1. Kratšia hra sa hneď skončí a žiadna skupina už do jaskyne nevstúpi.");
inline const QString EndGameNow = QStringLiteral("Skončiť hru");
inline const QString GameLengthNotKept = QStringLiteral("Súbor %1 sa nedá uložiť: nová dĺžka platí, no po novom spustení hry sa stratí.");
// "Opraviť skupinu…": a referee's correction, and how the history keeps it.
inline const QString CorrectionTitle = QStringLiteral("Kavernik: oprava skupiny");
// The field that chooses a group, in the correction and in the history.
inline const QString GroupLabel = QStringLiteral("&Skupina:");
inline const QString CorrectionLight = QStringLiteral("S&vetlo:");
inline const QString CorrectionLightName = QStringLiteral("Svetlo skupiny");
inline const QString CorrectionTreasure = QStringLiteral("&Poklad:");
inline const QString CorrectionTreasureName = QStringLiteral("Poklad skupiny");
inline const QString CorrectionColumn = QStringLiteral("S&tĺpec (1 vľavo):");
inline const QString CorrectionColumnName = QStringLiteral("Stĺpec miestnosti");
inline const QString CorrectionRow = QStringLiteral("&Riadok (1 hore):");
inline const QString CorrectionRowName = QStringLiteral("Riadok miestnosti");
inline const QString CorrectionRoomHeld = QStringLiteral("V tejto miestnosti stojí iná skupina.");
inline const QString CorrectionReason = QStringLiteral("&Dôvod:");
inline const QString CorrectionReasonName = QStringLiteral("Dôvod opravy");
inline const QString PreparedGroupsHeading =
    QStringLiteral("Kavernik: skupiny pripravené na hru. Tento súbor zapisuje program Kavernik, neupravujte ho.");
inline const QString HistoryHeading = QStringLiteral("Kavernik: priebeh hry. Tento súbor zapisuje program Kavernik, neupravujte ho.");
inline const QString HistoryNotWritten = QStringLiteral("Do súboru %1 sa nedá zapisovať, priebeh hry sa neuloží.");
// "Prehrať hru": the game played back from its history, on the scoreboard or in a window of its own.
inline const QString ReplayTitle = QStringLiteral("Kavernik: prehrávanie hry");
inline const QString OpenHistory = QStringLiteral("Prehrať hru zo súboru");
inline const QString HistoryFilter = QStringLiteral("Priebeh hry (kavernik-priebeh*.txt);;Všetky súbory (*)");
inline const QString FileMissing = QStringLiteral("Súbor %1 neexistuje.");
inline const QString FileUnreadable = QStringLiteral("Súbor %1 sa nedá prečítať.");
inline const QString NotAHistory = QStringLiteral("Súbor %1 nie je priebeh hry Kavernik.");
inline const QString HistoryWithoutGame = QStringLiteral("V súbore %1 nie je zapísaná žiadna hra.");
inline const QString ReplayPlaying = QStringLiteral("Prehrávanie");
inline const QString ReplayPaused = QStringLiteral("Pauza");
inline const QString ReplayRanking = QStringLiteral("Poradie");
inline const QString ReplaySpeed = QStringLiteral("Rýchlosť %1×");
// The replay's buttons, each with its key.
inline const QString ReplayFromStart = QStringLiteral("Od začiatku (Home)");
inline const QString ReplayPause = QStringLiteral("Pauza (medzera)");
inline const QString ReplayGoOn = QStringLiteral("Pokračovať (medzera)");
inline const QString ReplayAgain = QStringLiteral("Znova (medzera)");
inline const QString ReplaySlower = QStringLiteral("Pomalšie (−)");
inline const QString ReplayFaster = QStringLiteral("Rýchlejšie (+)");
inline const QString ReplayStop = QStringLiteral("Koniec (Esc)");
inline const QString ReplayPosition = QStringLiteral("Miesto v prehrávaní hry");
// "Priebeh hry": the history as a table the administrator filters and searches.
inline const QString HistoryTitle = QStringLiteral("Kavernik: priebeh hry");
inline const QString HistoryAllGroups = QStringLiteral("Všetky skupiny");
inline const QString HistorySortLabel = QStringLiteral("&Druh:");
inline const QString HistoryAllSorts = QStringLiteral("Všetky udalosti");
inline const QString HistoryCodes = QStringLiteral("Kódy a svetlo");
inline const QString HistorySteps = QStringLiteral("Kroky");
inline const QString HistoryVisits = QStringLiteral("Návštevy");
inline const QString HistorySearchLabel = QStringLiteral("&Hľadať:");
inline const QString HistorySearchHint = QStringLiteral("slovo, meno, čas… (na dĺžňoch a veľkých písmenách nezáleží)");
inline const QString HistoryEventsLabel = QStringLiteral("&Udalosti:");
inline const QString HistoryShown = QStringLiteral("Zobrazené: %1 z %2");
inline const QString GameTimeColumn = QStringLiteral("Čas hry");
inline const QString EventColumn = QStringLiteral("Udalosť");
inline const QString DetailsColumn = QStringLiteral("Podrobnosti");
inline const QString WrittenAt = QStringLiteral("Zapísané %1");
// What a screen reader says of an empty cell: an event of the game as a whole, an event without details.
inline const QString HistoryWholeGame = QStringLiteral("celá hra");
inline const QString HistoryNoDetails = QStringLiteral("bez podrobností");
// The scoreboard's feed of notable events; "%1" is the group's name.
inline const QString FeedEntered = QStringLiteral("Skupina %1 vošla do jaskyne.");
inline const QString FeedCode = QStringLiteral("Skupina %1 uplatnila kód %2.");
inline const QString FeedCodes = QStringLiteral("Skupina %1 uplatnila kódy %2.");
inline const QString FeedTreasure = QStringLiteral("Skupina %1 našla poklad %2 €.");
inline const QString FeedLeft = QStringLiteral("Skupina %1 odišla z jaskyne.");
inline const QString FeedSentOut = QStringLiteral("Skupina %1 musela z jaskyne odísť.");
// The results' second part, the story of each group, and the whole history as a table.
inline const QString StoryHeading = QStringLiteral(
    "Skupina;Čas v jaskyni;Návštevy;Kroky;Nájdený poklad;Získané kódy (čas hry);Zlé slová (čas hry)");
inline const QString CodeAt = QStringLiteral("%1 (%2)");
inline const QString WrongWordAt = QStringLiteral("%1 „%2“ (%3)");
inline const QString SaveHistory = QStringLiteral("Uložiť priebeh hry");
inline const QString HistoryCsvHeading = QStringLiteral("Dátum a čas;Čas hry;Číslo skupiny;Skupina;Udalosť;Podrobnosti");
inline const QString SaveCancelled = QStringLiteral("Ukladanie je zrušené, nič sa neuložilo.");
inline const QString SavedTo = QStringLiteral("Uložené do %1");
inline const QString FileNotSaved = QStringLiteral("Súbor %1 sa nedá uložiť. Vyber iný priečinok.");

// A start from the desktop's menu in a folder without any of the four files: "%1" is the folder.
inline const QString NoGamePrepared = QStringLiteral("V priečinku %1 ešte nie je pripravená hra.");
inline const QString PrepareGameFirst = QStringLiteral("Pripraviť hru");
inline const QString PlayWithBuiltInWords = QStringLiteral("Hrať so vstavanými slovami");

// The preparation window: the four files of a folder for the next start.
inline const QString PrepareCaption = QStringLiteral("Kavernik: Príprava hry");
inline const QString PrepareFolder = QStringLiteral("Súbory limit.txt, kody.txt, hesla.txt a pole.txt v priečinku %1");
inline const QString PrepareForNextStart = QStringLiteral(
    "Zmeny platia až od ďalšieho spustenia hry. Bežiaca hra ani jej data.txt sa nezmenia.");
inline const QString PrepareStartupQuiet = QStringLiteral("Pri spustení hra nič nehlási.");
inline const QString PrepareStartupSays = QStringLiteral("Pri spustení by hra hlásila: %1");
inline const QString PrepareSaved = QStringLiteral("Uložené. Pri spustení hra nič nehlási.");
inline const QString TimeLimitLabel = QStringLiteral("Dĺžka hry:");
inline const QString HoursSuffix = QStringLiteral(" h");
inline const QString MinutesSuffix = QStringLiteral(" min");
inline const QString SecondsSuffix = QStringLiteral(" s");
inline const QString TimeLimitMinutesName = QStringLiteral("Dĺžka hry: minúty");
inline const QString CodesTitle = QStringLiteral("Kódy");
inline const QString GroupsTitle = QStringLiteral("Skupiny");
inline const QString PasswordsTitle = QStringLiteral("Heslá");
inline const QString CaveTitle = QStringLiteral("Jaskyňa");
inline const QString Generate = QStringLiteral("Vygenerovať");
inline const QString AdminPasswordLabel = QStringLiteral("admin");
inline const QString GroupPasswordLabel = QStringLiteral("%1. skupina");
inline const QString PasswordFieldName = QStringLiteral("Heslo: %1");
inline const QString AccentMark = QStringLiteral("á");
inline const QString PasswordHoldsCode = QStringLiteral("obsahuje kód %1");
inline const QString AccentNote = QStringLiteral("Slovo s dĺžňom alebo mäkčeňom sa na klávesnici bez slovenských písmen píše ťažko.");
inline const QString WordEmpty = QStringLiteral("prázdne");
inline const QString WordWithBlank = QStringLiteral("medzera");
inline const QString WordWithInvisible = QStringLiteral("neviditeľný znak");
inline const QString WordTooLong = QStringLiteral("nad %1 znakov");
inline const QString WordNotInCodePage = QStringLiteral("znak mimo 1250");
inline const QString WordRepeated = QStringLiteral("opakuje sa");
inline const QString RoomValueLabel = QStringLiteral("Klik alebo ťah dá miestnosti poklad:");
inline const QString CaveViewName = QStringLiteral("Jaskyňa: šípky vyberú miestnosť, medzera jej dá poklad, číslica priamo");
inline const QString TreasureTotal = QStringLiteral("Poklad spolu: %1");
inline const QString RandomCave = QStringLiteral("Náhodná jaskyňa");
inline const QString RandomTotalLabel = QStringLiteral("Spolu:");
inline const QString RandomRangeLabel = QStringLiteral("v miestnosti od:");
inline const QString RandomRangeTo = QStringLiteral("do:");
inline const QString SaveFiles = QStringLiteral("Uložiť");
inline const QString CodeCardsButton = QStringLiteral("Kartičky s kódmi (PDF)…");
inline const QString PasswordSlipsButton = QStringLiteral("Lístky s heslami (PDF)…");
inline const QString CloseWindow = QStringLiteral("Zavrieť");
inline const QString PrepareFaulty =
    QStringLiteral("Niektoré kódy alebo heslá nie sú v poriadku. Oprav označené polia a potom ulož.");
inline const QString PrepareNotWritten = QStringLiteral("Súbor %1 sa nedá zapísať. Žiadny súbor hry sa nezmenil.");
inline const QString PrepareUnsaved = QStringLiteral("Zmeny nie sú uložené. Zavrieť bez uloženia?");
inline const QString CloseWithoutSaving = QStringLiteral("Zavrieť bez uloženia");
// A save after another window (or an editor) changed the folder's files since this one read them.
inline const QString PrepareFilesChanged = QStringLiteral("Súbory v priečinku sa medzitým zmenili.");
inline const QString OverwriteFiles = QStringLiteral("Prepísať");
inline const QString ReloadFiles = QStringLiteral("Načítať znova");
inline const QString SavePasswordSlips = QStringLiteral("Uložiť lístky s heslami");
inline const QString PasswordSlipsTitle = QStringLiteral("Kavernik: lístky s heslami");
inline const QString AdminSlip = QStringLiteral("Administrátor (admin)");
inline const QString PasswordSlipHeading = QStringLiteral("Heslo");

// The help window: the rules, the organiser's guide and the keys, in Slovak.
inline const QString HelpTitle = QStringLiteral("Kavernik: pomocník");

// Qt's colour dialog, where Qt's own Slovak translation has no text.
inline const QString PickScreenColor = QStringLiteral("&Vybrať farbu z obrazovky");
inline const QString PickScreenColorCursor = QStringLiteral("Kurzor na %1, %2\nVýber zrušíte klávesom Esc");

} // namespace sentence
