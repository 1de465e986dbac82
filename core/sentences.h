// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <utility>

// A sentence of the game, kept as the literal it is written as. Unlike a QString constant in a
// header, it needs no code at start in each file that includes it; it becomes a QString that
// refers to the literal without a copy.
class Sentence
{
public:
    template<qsizetype Size>
    constexpr Sentence(const char16_t (&text)[Size])
        : text(text)
        , size(Size - 1)
    {
    }

    operator QString() const { return QString::fromRawData(reinterpret_cast<const QChar *>(text), size); }

    template<typename... Args>
    QString arg(Args &&...args) const
    {
        return QString(*this).arg(std::forward<Args>(args)...);
    }

    QByteArray toUtf8() const { return QString(*this).toUtf8(); }
    QByteArray toLocal8Bit() const { return QString(*this).toLocal8Bit(); }

private:
    const char16_t *text;
    qsizetype size;
};

// Every sentence the game shows, written once; the Slovak is the game's own, odd letters included.
// "%1" (and "%2") stand for the numbers that a sentence names, filled in with arg().
namespace sentence {

// Window captions; the clock adds the game and visit times to the last three.
inline constexpr Sentence SetUpCaption = u"Kavernik: Príprava na vstup do jaskyne";
inline constexpr Sentence EntranceCaption = u"Kavernik: Vchod do jaskyne";
inline constexpr Sentence AdminCaption = u"Kavernik: admin";
inline constexpr Sentence GroupCaptionPrefix = u"Kavernik: skupina ";
inline constexpr Sentence VisitTime = u" (čas strávený v jaskyni : %1:%2)";

// Set-up and start-up.
inline constexpr Sentence WrongAdminPassword = u"Zlé heslo!!!";
inline constexpr Sentence LimitFileBroken = u"Vstupný súbor limit.txt chybný!";
inline constexpr Sentence CodesFileMissing = u"Súbor s kódmi sa nenašiel, použije sa default.";
inline constexpr Sentence CodesFileShort = u"Súbor s kódmi obsahuje len %1 kódov. Zvyšné ostanú default.";
inline constexpr Sentence PasswordsFileMissing = u"Súbor s heslami sa nenašiel, použije sa default.";
inline constexpr Sentence PasswordsFileEmpty = u"Súbor s heslami je prázdny. Heslá ostanú default.";
inline constexpr Sentence PasswordsFileShort = u"Súbor s heslami obsahuje len %1 hesiel. Zvyšné ostanú default.";
inline constexpr Sentence CaveFileMissing = u"Súbor s poľom sa nenašiel, použije sa default.";
inline constexpr Sentence CaveFileShort = u"Súbor s poľom obsahuje len %1 údajov. Zvyšné ostanú default.";
// A configuration file (%1) that an editor left half in UTF-8, from its line %2 on.
inline constexpr Sentence MixedEncoding =
    u"Súbor %1 má na riadku %2 písmená v kódovaní UTF-8, hoci zvyšok súboru je vo Windows-1250, "
    "preto sa zobrazia pokazené. Ulož celý súbor v jednom kódovaní.";
// A second copy started in the folder of a running game.
inline constexpr Sentence AnotherCopyRuns =
    u"V tomto priečinku už beží iná kópia hry Kavernik, táto sa preto ukončí.";
// A folder that cannot be locked, as on some network drives: the game goes on unguarded.
inline constexpr Sentence FolderNotLockable =
    u"Priečinok hry sa nedá zamknúť, preto hra nespozná, či v ňom už beží iná kópia. "
    "Spusti v tomto priečinku len jednu kópiu hry.";

// The saved game.
inline constexpr Sentence SaveFailed = u"Hru sa nepodarilo uložiť do súboru data.txt!";
inline constexpr Sentence SavedGameMissing = u"Nenašiel som vstupný súbor!";
inline constexpr Sentence SavedGameBroken = u"Vstupný súbor chybný!";
// Added to the caption for as long as saving fails, and asked at a close while it fails.
inline constexpr Sentence NotSavedMark = u" – hra sa neukladá!";
inline constexpr Sentence CloseUnsaved =
    u"Hru sa nepodarilo uložiť do súboru data.txt. Ak program zavrieš, neuložený stav hry sa stratí. Zavrieť aj tak?";
inline constexpr Sentence CloseAnyway = u"Zavrieť";
inline constexpr Sentence StayOpen = u"Nezatvárať";
// Asked before a new cave replaces a saved game: "%1" is its start time, "%2" its groups' names.
inline constexpr Sentence ReplaceSavedGame =
    u"V priečinku je uložená hra, ktorá sa začala o %1, so skupinami %2. Ak začneš novú hru, uložená hra sa "
    "odloží do priečinka zalohy.";
inline constexpr Sentence ReplaceUnreadableSavedGame =
    u"V priečinku je súbor data.txt, ktorý sa nedá prečítať ako uložená hra. Ak začneš novú hru, odloží sa "
    "do priečinka zalohy.";
inline constexpr Sentence StartNewGame = u"Začať novú hru";
inline constexpr Sentence GoBack = u"Späť";
inline constexpr Sentence BackupFailed =
    u"Uloženú hru sa nepodarilo odložiť do priečinka zalohy, nová hra sa preto nezačala.";
// The saved game is in zalohy, but its history is not: "%1" is the history's file.
inline constexpr Sentence HistoryNotMoved =
    u"Priebeh predchádzajúcej hry sa nepodarilo presunúť do priečinka zalohy. Zostáva v súbore %1 a nová hra "
    "sa zapíše za ním.";

// Login.
inline constexpr Sentence WrongPassword = u"Nesprávne heslo!";
inline constexpr Sentence UnknownGroup = u"Nesprávny názov skupiny!";
inline constexpr Sentence GameOver = u"Už je po všetkom!";
inline constexpr Sentence GamePaused = u"Hra má práve prestávku, do jaskyne sa teraz nedá vstúpiť.";

// A number as the game labels things with it: a code, a place, a group.
inline constexpr Sentence Ordinal = u"%1.";
// Code words: the label of code i, redeemed, and the message for a wrong word in its field.
inline constexpr Sentence CodeRedeemed = u"%1.   OK";
inline constexpr Sentence WrongCode = u"%1. kód nie je taký!";

// Steps: the left edge's sentence has "jaskyňu", the other three edges' "jaskuňu".
inline constexpr Sentence LeftEdge = u"Nemôžeš ísť mimo jaskyňu!";
inline constexpr Sentence OtherEdge = u"Nemôžeš ísť mimo jaskuňu!";
inline constexpr Sentence NoLight = u"Nemáš svetlo, musíš získať kódy!";
inline constexpr Sentence RoomHeld = u"Miestnosť je obsadená!";

// Leaving the cave.
inline constexpr Sentence VisitOver = u"Musíš z jaskyne odísť!";
inline constexpr Sentence ClosedWithGroupInside = u"To už nikdy nerob! Zavolaj rýchlo admina.";

// Names for screen readers of numbered controls that show no text of their own.
inline constexpr Sentence CodeFieldName = u"Kód %1";
inline constexpr Sentence GroupNameFieldName = u"Názov %1. skupiny";
inline constexpr Sentence GroupColorName = u"Farba %1. skupiny";

// The organisers' tools: code cards, the projector's scoreboard, the results.
inline constexpr Sentence SaveCodeCards = u"Uložiť kartičky s kódmi";
inline constexpr Sentence CodeCardsFilter = u"Dokument PDF (*.pdf)";
inline constexpr Sentence CodeCardsTitle = u"Kavernik: kartičky s kódmi";
inline constexpr Sentence CodeCardNumber = u"Kód %1";
inline constexpr Sentence SaveResults = u"Uložiť výsledky";
inline constexpr Sentence ResultsFilter = u"Tabuľka CSV (*.csv)";
inline constexpr Sentence ResultsHeading = u"Poradie;Skupina;Poklad;Svetlo;Získané kódy;Čas hry";
inline constexpr Sentence ScoreboardTitle = u"Kavernik: tabuľa";
inline constexpr Sentence GameTime = u"Čas hry: %1";
inline constexpr Sentence TimeLeft = u"Zostáva %1";
inline constexpr Sentence Paused = u"Prestávka";
inline constexpr Sentence GameEnded = u"Koniec hry";
inline constexpr Sentence FiveMinutesLeft = u"Do konca hry zostáva 5 minút.";
inline constexpr Sentence OneMinuteLeft = u"Do konca hry zostáva 1 minúta.";
inline constexpr Sentence ChartLine = u"%1: %2 €";
inline constexpr Sentence RankingLine = u"%1. %2: %3 €";
// The results to print: a ranking for the notice board, then a certificate for each group.
inline constexpr Sentence SavePrintedResults = u"Uložiť výsledky na tlač";
inline constexpr Sentence PrintedResultsTitle = u"Kavernik: výsledky";
inline constexpr Sentence RankingHeading = u"Výsledky hry Kavernik";
inline constexpr Sentence GameDate = u"Dátum: %1";
inline constexpr Sentence GameLength = u"Dĺžka hry: %1";
inline constexpr Sentence PlaceColumn = u"Poradie";
inline constexpr Sentence GroupColumn = u"Skupina";
inline constexpr Sentence TreasureColumn = u"Poklad";
inline constexpr Sentence CertificateHeading = u"Diplom";
inline constexpr Sentence CertificateAwarded = u"získava skupina";
inline constexpr Sentence CertificatePlace = u"za %1. miesto v hre Kavernik";
inline constexpr Sentence CertificateTreasure = u"s pokladom %1";
// The entry of the menu "Hra" that pauses the game, then resumes it; and the caption's mark meanwhile.
inline constexpr Sentence PauseGame = u"&Prestávka";
inline constexpr Sentence ResumeGame = u"&Pokračovať v hre";
inline constexpr Sentence PausedMark = u" – prestávka";
// A pause whose file could not be written holds only until the program ends.
inline constexpr Sentence PauseNotKept =
    u"Prestávka platí, ale nepodarilo sa ju uložiť, preto po novom spustení hry už platiť nebude.";
// "Zmeniť dĺžku hry…": the length of the running game.
inline constexpr Sentence GameLengthTitle = u"Kavernik: dĺžka hry";
inline constexpr Sentence GamePlayedSoFar = u"Hra zatiaľ trvá %1.";
inline constexpr Sentence GameLengthLabel = u"&Dĺžka hry:";
inline constexpr Sentence GameLengthHours = u"Dĺžka hry, hodiny";
inline constexpr Sentence GameLengthMinutes = u"Dĺžka hry, minúty";
inline constexpr Sentence ShortenEndsGame = u"Hra už trvá %1. Kratšia hra sa hneď skončí a žiadna skupina už do jaskyne nevstúpi.";
inline constexpr Sentence EndGameNow = u"Skončiť hru";
inline constexpr Sentence GameLengthNotKept = u"Súbor %1 sa nedá uložiť: nová dĺžka platí, no po novom spustení hry sa stratí.";
// "Opraviť skupinu…": a referee's correction, and how the history keeps it.
inline constexpr Sentence CorrectionTitle = u"Kavernik: oprava skupiny";
// The field that chooses a group, in the correction and in the history.
inline constexpr Sentence GroupLabel = u"&Skupina:";
inline constexpr Sentence CorrectionLight = u"S&vetlo:";
inline constexpr Sentence CorrectionLightName = u"Svetlo skupiny";
inline constexpr Sentence CorrectionTreasure = u"&Poklad:";
inline constexpr Sentence CorrectionTreasureName = u"Poklad skupiny";
inline constexpr Sentence CorrectionColumn = u"S&tĺpec (1 vľavo):";
inline constexpr Sentence CorrectionColumnName = u"Stĺpec miestnosti";
inline constexpr Sentence CorrectionRow = u"&Riadok (1 hore):";
inline constexpr Sentence CorrectionRowName = u"Riadok miestnosti";
inline constexpr Sentence CorrectionRoomHeld = u"V tejto miestnosti stojí iná skupina.";
inline constexpr Sentence CorrectionReason = u"&Dôvod:";
inline constexpr Sentence CorrectionReasonName = u"Dôvod opravy";
inline constexpr Sentence PreparedGroupsHeading =
    u"Kavernik: skupiny pripravené na hru. Tento súbor zapisuje program Kavernik, neupravujte ho.";
inline constexpr Sentence HistoryHeading =
    u"Kavernik: priebeh hry. Tento súbor zapisuje program Kavernik, neupravujte ho.";
inline constexpr Sentence HistoryNotWritten = u"Do súboru %1 sa nedá zapisovať, priebeh hry sa neuloží.";
// "Prehrať hru": the game played back from its history, on the scoreboard or in a window of its own.
inline constexpr Sentence ReplayTitle = u"Kavernik: prehrávanie hry";
inline constexpr Sentence OpenHistory = u"Prehrať hru zo súboru";
inline constexpr Sentence HistoryFilter = u"Priebeh hry (kavernik-priebeh*.txt);;Všetky súbory (*)";
inline constexpr Sentence FileMissing = u"Súbor %1 neexistuje.";
inline constexpr Sentence FileUnreadable = u"Súbor %1 sa nedá prečítať.";
inline constexpr Sentence NotAHistory = u"Súbor %1 nie je priebeh hry Kavernik.";
inline constexpr Sentence HistoryWithoutGame = u"V súbore %1 nie je zapísaná žiadna hra.";
inline constexpr Sentence ReplayPlaying = u"Prehrávanie";
inline constexpr Sentence ReplayPaused = u"Pauza";
inline constexpr Sentence ReplayRanking = u"Poradie";
inline constexpr Sentence ReplaySpeed = u"Rýchlosť %1×";
// The replay's buttons, each with its key.
inline constexpr Sentence ReplayFromStart = u"Od začiatku (Home)";
inline constexpr Sentence ReplayPause = u"Pauza (medzera)";
inline constexpr Sentence ReplayGoOn = u"Pokračovať (medzera)";
inline constexpr Sentence ReplayAgain = u"Znova (medzera)";
inline constexpr Sentence ReplaySlower = u"Pomalšie (−)";
inline constexpr Sentence ReplayFaster = u"Rýchlejšie (+)";
inline constexpr Sentence ReplayStop = u"Koniec (Esc)";
inline constexpr Sentence ReplayPosition = u"Miesto v prehrávaní hry";
// "Priebeh hry": the history as a table the administrator filters and searches.
inline constexpr Sentence HistoryTitle = u"Kavernik: priebeh hry";
inline constexpr Sentence HistoryAllGroups = u"Všetky skupiny";
inline constexpr Sentence HistorySortLabel = u"&Druh:";
inline constexpr Sentence HistoryAllSorts = u"Všetky udalosti";
inline constexpr Sentence HistoryCodes = u"Kódy a svetlo";
inline constexpr Sentence HistorySteps = u"Kroky";
inline constexpr Sentence HistoryVisits = u"Návštevy";
inline constexpr Sentence HistorySearchLabel = u"&Hľadať:";
inline constexpr Sentence HistorySearchHint = u"slovo, meno, čas… (na dĺžňoch a veľkých písmenách nezáleží)";
inline constexpr Sentence HistoryEventsLabel = u"&Udalosti:";
inline constexpr Sentence HistoryShown = u"Zobrazené: %1 z %2";
inline constexpr Sentence GameTimeColumn = u"Čas hry";
inline constexpr Sentence EventColumn = u"Udalosť";
inline constexpr Sentence DetailsColumn = u"Podrobnosti";
inline constexpr Sentence WrittenAt = u"Zapísané %1";
// What a screen reader says of an empty cell: an event of the game as a whole, an event without details.
inline constexpr Sentence HistoryWholeGame = u"celá hra";
inline constexpr Sentence HistoryNoDetails = u"bez podrobností";
// The scoreboard's feed of notable events; "%1" is the group's name.
inline constexpr Sentence FeedEntered = u"Skupina %1 vošla do jaskyne.";
inline constexpr Sentence FeedCode = u"Skupina %1 uplatnila kód %2.";
inline constexpr Sentence FeedCodes = u"Skupina %1 uplatnila kódy %2.";
inline constexpr Sentence FeedTreasure = u"Skupina %1 našla poklad %2 €.";
inline constexpr Sentence FeedLeft = u"Skupina %1 odišla z jaskyne.";
inline constexpr Sentence FeedSentOut = u"Skupina %1 musela z jaskyne odísť.";
// The results' second part, the story of each group, and the whole history as a table.
inline constexpr Sentence StoryHeading =
    u"Skupina;Čas v jaskyni;Návštevy;Kroky;Nájdený poklad;Získané kódy (čas hry);Zlé slová (čas hry)";
inline constexpr Sentence CodeAt = u"%1 (%2)";
inline constexpr Sentence WrongWordAt = u"%1 „%2“ (%3)";
inline constexpr Sentence SaveHistory = u"Uložiť priebeh hry";
inline constexpr Sentence HistoryCsvHeading = u"Dátum a čas;Čas hry;Číslo skupiny;Skupina;Udalosť;Podrobnosti";
inline constexpr Sentence SaveCancelled = u"Ukladanie je zrušené, nič sa neuložilo.";
inline constexpr Sentence SavedTo = u"Uložené do %1";
inline constexpr Sentence FileNotSaved = u"Súbor %1 sa nedá uložiť. Vyber iný priečinok.";

// A start from the desktop's menu in a folder without any of the four files: "%1" is the folder.
inline constexpr Sentence NoGamePrepared = u"V priečinku %1 ešte nie je pripravená hra.";
inline constexpr Sentence PrepareGameFirst = u"Pripraviť hru";
inline constexpr Sentence PlayWithBuiltInWords = u"Hrať so vstavanými slovami";

// The preparation window: the four files of a folder for the next start.
inline constexpr Sentence PrepareCaption = u"Kavernik: Príprava hry";
inline constexpr Sentence PrepareFolder = u"Súbory limit.txt, kody.txt, hesla.txt a pole.txt v priečinku %1";
inline constexpr Sentence PrepareForNextStart =
    u"Zmeny platia až od ďalšieho spustenia hry. Bežiaca hra ani jej data.txt sa nezmenia.";
inline constexpr Sentence PrepareStartupQuiet = u"Pri spustení hra nič nehlási.";
inline constexpr Sentence PrepareStartupSays = u"Pri spustení by hra hlásila: %1";
inline constexpr Sentence PrepareSaved = u"Uložené. Pri spustení hra nič nehlási.";
inline constexpr Sentence TimeLimitLabel = u"Dĺžka hry:";
inline constexpr Sentence HoursSuffix = u" h";
inline constexpr Sentence MinutesSuffix = u" min";
inline constexpr Sentence SecondsSuffix = u" s";
inline constexpr Sentence TimeLimitMinutesName = u"Dĺžka hry: minúty";
inline constexpr Sentence CodesTitle = u"Kódy";
inline constexpr Sentence GroupsTitle = u"Skupiny";
inline constexpr Sentence PasswordsTitle = u"Heslá";
inline constexpr Sentence CaveTitle = u"Jaskyňa";
inline constexpr Sentence Generate = u"Vygenerovať";
inline constexpr Sentence AdminPasswordLabel = u"admin";
inline constexpr Sentence GroupPasswordLabel = u"%1. skupina";
inline constexpr Sentence PasswordFieldName = u"Heslo: %1";
inline constexpr Sentence AccentMark = u"á";
inline constexpr Sentence PasswordHoldsCode = u"obsahuje kód %1";
inline constexpr Sentence AccentNote = u"Slovo s dĺžňom alebo mäkčeňom sa na klávesnici bez slovenských písmen píše ťažko.";
inline constexpr Sentence WordEmpty = u"prázdne";
inline constexpr Sentence WordWithBlank = u"medzera";
inline constexpr Sentence WordWithInvisible = u"neviditeľný znak";
inline constexpr Sentence WordTooLong = u"nad %1 znakov";
inline constexpr Sentence WordNotInCodePage = u"znak mimo 1250";
inline constexpr Sentence WordRepeated = u"opakuje sa";
inline constexpr Sentence RoomValueLabel = u"Klik alebo ťah dá miestnosti poklad:";
inline constexpr Sentence CaveViewName = u"Jaskyňa: šípky vyberú miestnosť, medzera jej dá poklad, číslica priamo";
inline constexpr Sentence TreasureTotal = u"Poklad spolu: %1";
inline constexpr Sentence RandomCave = u"Náhodná jaskyňa";
inline constexpr Sentence RandomTotalLabel = u"Spolu:";
inline constexpr Sentence RandomRangeLabel = u"v miestnosti od:";
inline constexpr Sentence RandomRangeTo = u"do:";
inline constexpr Sentence SaveFiles = u"Uložiť";
inline constexpr Sentence CodeCardsButton = u"Kartičky s kódmi (PDF)…";
inline constexpr Sentence PasswordSlipsButton = u"Lístky s heslami (PDF)…";
inline constexpr Sentence CloseWindow = u"Zavrieť";
inline constexpr Sentence PrepareFaulty =
    u"Niektoré kódy alebo heslá nie sú v poriadku. Oprav označené polia a potom ulož.";
inline constexpr Sentence PrepareNotWritten = u"Súbor %1 sa nedá zapísať. Žiadny súbor hry sa nezmenil.";
inline constexpr Sentence PrepareUnsaved = u"Zmeny nie sú uložené. Zavrieť bez uloženia?";
inline constexpr Sentence CloseWithoutSaving = u"Zavrieť bez uloženia";
// A save after another window (or an editor) changed the folder's files since this one read them.
inline constexpr Sentence PrepareFilesChanged = u"Súbory v priečinku sa medzitým zmenili.";
inline constexpr Sentence OverwriteFiles = u"Prepísať";
inline constexpr Sentence ReloadFiles = u"Načítať znova";
inline constexpr Sentence SavePasswordSlips = u"Uložiť lístky s heslami";
inline constexpr Sentence PasswordSlipsTitle = u"Kavernik: lístky s heslami";
inline constexpr Sentence AdminSlip = u"Administrátor (admin)";
inline constexpr Sentence PasswordSlipHeading = u"Heslo";

// The help window: the rules, the organiser's guide and the keys, in Slovak.
inline constexpr Sentence HelpTitle = u"Kavernik: pomocník";

// Qt's colour dialog, where Qt's own Slovak translation has no text.
inline constexpr Sentence PickScreenColor = u"&Vybrať farbu z obrazovky";
inline constexpr Sentence PickScreenColorCursor = u"Kurzor na %1, %2\nVýber zrušíte klávesom Esc";

} // namespace sentence
