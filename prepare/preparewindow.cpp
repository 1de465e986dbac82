// SPDX-License-Identifier: GPL-3.0-or-later
#include "prepare/preparewindow.h"

#include "core/fileset.h"
#include "core/sentences.h"
#include "documents/codecards.h"
#include "documents/savefile.h"
#include "platform/buddylabel.h"
#include "platform/messages.h"
#include "platform/scrolledcontent.h"
#include "prepare/caveeditor.h"
#include "prepare/groupfields.h"
#include "prepare/passwordslips.h"
#include "prepare/randomcave.h"
#include "prepare/wordchecks.h"
#include "prepare/wordfields.h"
#include "prepare/wordlist.h"

#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Builds the preparation window and carries a folder's game between the disk and the fields.
// readFolder reads the files and showGame spreads the result over the fields; game() gathers it
// again for saving and comparing. Two snapshots guard the work: saved is the game last read or
// written, against which closing looks for unsaved changes, and filesRead is the state of the
// files, against which save() notices that someone else wrote them. The folder is the process's
// current directory, so that must be set before the window is made.
constexpr int CodeRows = 10;
constexpr int PasswordRows = 4;
constexpr int HighestRoomValue = 99;
constexpr int OfferedHighest = 9; // the values that have a colour of their own
constexpr int FirstRoomValue = 5; // the middle of them

QStringList codeLabels()
{
    // Labels count from 1 but the list from 0, so the label of code 1 is at index 0, as its word
    // is in PreparedGame::codes.
    QStringList labels;
    for (int code = 1; code <= CodeCount; ++code)
        labels << sentence::Ordinal.arg(code);
    return labels;
}

QStringList codeNames()
{
    QStringList names;
    for (int code = 1; code <= CodeCount; ++code)
        names << sentence::CodeFieldName.arg(code);
    return names;
}

QStringList passwordLabels()
{
    // The administrator comes first, the same order as PreparedGame::passwords; the fields match
    // labels to words by position.
    QStringList labels {sentence::AdminPasswordLabel};
    for (int group = 1; group <= GroupCount; ++group)
        labels << sentence::GroupPasswordLabel.arg(group);
    return labels;
}

QStringList passwordNames()
{
    QStringList names;
    // Built from the labels, so names and labels cannot fall out of step.
    for (const QString &label : passwordLabels())
        names << sentence::PasswordFieldName.arg(label);
    return names;
}

QSpinBox *spinBox(int lowest, int highest, QWidget *parent, const QString &suffix = QString())
{
    auto *box = new QSpinBox(parent);
    // The range is set here, before a caller sets a value, because a spin box forces a value into
    // the range it has at that moment.
    box->setRange(lowest, highest);
    box->setSuffix(suffix);
    return box;
}

} // namespace

// Beside the game it is the game's dialog, which window managers keep above the waiting game.
PrepareWindow::PrepareWindow(Beside game, QWidget *parent)
    : QWidget(parent, game == Beside::RunningGame ? Qt::Dialog : Qt::Window)
{
    setWindowTitle(sentence::PrepareCaption);
    // Made in the order of reading, which Tab follows.
    auto *heading = makeHeading(game);
    auto *left = new QVBoxLayout;
    left->addWidget(makeTimeLimit());
    // Each generator keeps clear of the other box's words, so no password gives a code away.
    auto *random = QRandomGenerator::global();
    // The generator reads the passwords through this when it runs, not now: passwords is not
    // assigned until the next field box is made, so it must not be called before then.
    codes = new WordFields(
        sentence::CodesTitle, codeLabels(), codeNames(), CodeRows, true,
        [this, random](const QStringList &words) { return generatedCodes(words, passwords->words(), *random); }, this);
    left->addWidget(codes);
    passwords = new WordFields(
        sentence::PasswordsTitle, passwordLabels(), passwordNames(), PasswordRows, false,
        [this, random](const QStringList &words) { return generatedPasswords(words, codes->words(), *random); }, this);
    left->addWidget(passwords);
    // An edit on either side can make or remove a match, so both boxes lead to the same check.
    connect(codes, &WordFields::edited, this, &PrepareWindow::markCodesInPasswords);
    connect(passwords, &WordFields::edited, this, &PrepareWindow::markCodesInPasswords);
    left->addStretch();
    // The groups under the cave, where the window has room for them.
    auto *right = new QVBoxLayout;
    right->addWidget(makeCave());
    groups = new GroupFields(this);
    right->addWidget(groups);
    right->addStretch();
    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto *whole = new QVBoxLayout(scrolledContent(this));
    whole->addWidget(heading);
    whole->addLayout(columns);
    whole->addWidget(makeButtons());

    // Comes last because it fills the widgets made above.
    readFolder();
}

// What a killed save left is finished first, and the files are taken as they lie before they are
// read, so that any change after the reading shows at the save.
void PrepareWindow::readFolder()
{
    finishFileSet(".");
    filesRead = configurationFilesOnDisk(QDir());
    const FolderReading reading = readPreparedGame();
    showGame(reading.game);
    showStartupMessages(reading.messages);
    // Taken from the reading, not back from the fields, so a value that a field altered while
    // showing it counts as an unsaved change.
    saved = reading.game;
}

QWidget *PrepareWindow::makeHeading(Beside game)
{
    auto *heading = new QWidget(this);
    auto *lines = new QVBoxLayout(heading);
    lines->setContentsMargins(0, 0, 0, 0);
    auto *folder = new QLabel(sentence::PrepareFolder.arg(QDir::toNativeSeparators(QDir::currentPath())), heading);
    // Plain text keeps a folder name with angle brackets from being read as markup.
    folder->setTextFormat(Qt::PlainText);
    lines->addWidget(folder);
    if (game == Beside::RunningGame) {
        auto *note = new QLabel(sentence::PrepareForNextStart, heading);
        note->setObjectName(QStringLiteral("nextStartNote"));
        QFont bold = note->font();
        bold.setBold(true);
        note->setFont(bold);
        lines->addWidget(note);
    }
    startupMessages = new QLabel(heading);
    startupMessages->setObjectName(QStringLiteral("startupMessages"));
    startupMessages->setTextFormat(Qt::PlainText);
    startupMessages->setWordWrap(true);
    lines->addWidget(startupMessages);
    return heading;
}

QWidget *PrepareWindow::makeTimeLimit()
{
    auto *row = new QWidget(this);
    auto *fields = new QHBoxLayout(row);
    fields->setContentsMargins(0, 0, 0, 0);
    hours = spinBox(0, 23, row, sentence::HoursSuffix);
    minutes = spinBox(0, 59, row, sentence::MinutesSuffix);
    seconds = spinBox(0, 59, row, sentence::SecondsSuffix);
    // An explicit hide holds when the parent is shown. The field still counts while hidden: game()
    // reads its value, and showGame reveals it when the seconds are not zero.
    seconds->hide();
    hours->setAccessibleName(sentence::TimeLimitLabel);
    minutes->setAccessibleName(sentence::TimeLimitMinutesName);
    hours->setObjectName(QStringLiteral("hours"));
    minutes->setObjectName(QStringLiteral("minutes"));
    fields->addWidget(labelFor(sentence::TimeLimitLabel, hours));
    fields->addWidget(hours);
    fields->addWidget(minutes);
    fields->addWidget(seconds);
    fields->addStretch();
    return row;
}

QWidget *PrepareWindow::makeCave()
{
    auto *box = new QGroupBox(sentence::CaveTitle, this);
    auto *rows = new QVBoxLayout(box);
    // Sets roomValue, which the editor needs two lines below.
    rows->addLayout(makeRoomValue(box));
    caveEditor = new CaveEditor(box);
    // The starting value was set before the connection below exists, so the editor has to be told
    // it once by hand.
    caveEditor->setChosenValue(roomValue->value());
    rows->addWidget(caveEditor);
    total = new QLabel(box);
    total->setObjectName(QStringLiteral("treasureTotal"));
    rows->addWidget(total);
    rows->addLayout(makeRandomCave(box));
    connect(roomValue, &QSpinBox::valueChanged, caveEditor, &CaveEditor::setChosenValue);
    connect(caveEditor, &CaveEditor::caveEdited, this, &PrepareWindow::showTotal);
    return box;
}

QLayout *PrepareWindow::makeRoomValue(QWidget *box)
{
    auto *row = new QHBoxLayout;
    roomValue = spinBox(0, HighestRoomValue, box);
    roomValue->setValue(FirstRoomValue);
    roomValue->setObjectName(QStringLiteral("roomValue"));
    roomValue->setAccessibleName(sentence::RoomValueLabel);
    row->addWidget(labelFor(sentence::RoomValueLabel, roomValue));
    row->addWidget(roomValue);
    row->addStretch();
    return row;
}

QLayout *PrepareWindow::makeRandomCave(QWidget *box)
{
    // This range already fits the starting limits of 0 and 9, so fitRandomTotal is not needed
    // until one of them changes.
    randomTotal = spinBox(0, largestTotal(OfferedHighest), box);
    randomLowest = spinBox(0, OfferedHighest, box);
    randomHighest = spinBox(0, OfferedHighest, box);
    randomHighest->setValue(OfferedHighest);
    randomTotal->setObjectName(QStringLiteral("randomTotal"));
    randomLowest->setObjectName(QStringLiteral("randomLowest"));
    randomHighest->setObjectName(QStringLiteral("randomHighest"));
    auto *fields = new QHBoxLayout;
    for (const auto &[label, field] : {std::pair {sentence::RandomTotalLabel, randomTotal},
                                       std::pair {sentence::RandomRangeLabel, randomLowest},
                                       std::pair {sentence::RandomRangeTo, randomHighest}}) {
        fields->addWidget(labelFor(label, field));
        fields->addWidget(field);
    }
    fields->addStretch();
    auto *randomButton = new QPushButton(sentence::RandomCave, box);
    auto *rows = new QVBoxLayout;
    rows->addLayout(fields);
    rows->addWidget(randomButton, 0, Qt::AlignLeft);
    connect(randomLowest, &QSpinBox::valueChanged, this, &PrepareWindow::fitRandomTotal);
    connect(randomHighest, &QSpinBox::valueChanged, this, &PrepareWindow::fitRandomTotal);
    connect(randomButton, &QPushButton::clicked, this, &PrepareWindow::fillRandomCave);
    return rows;
}

QWidget *PrepareWindow::makeButtons()
{
    auto *row = new QWidget(this);
    auto *buttons = new QHBoxLayout(row);
    buttons->setContentsMargins(0, 0, 0, 0);
    auto *saveButton = new QPushButton(sentence::SaveFiles, row);
    // Ctrl+S, the desktop's key for saving, works from any field.
    saveButton->setShortcut(QKeySequence::Save);
    auto *cardsButton = new QPushButton(sentence::CodeCardsButton, row);
    auto *slipsButton = new QPushButton(sentence::PasswordSlipsButton, row);
    auto *closeButton = new QPushButton(sentence::CloseWindow, row);
    // Escape goes through close(), and so through closeEvent and its question about unsaved
    // changes.
    closeButton->setShortcut(Qt::Key_Escape);
    buttons->addWidget(saveButton);
    buttons->addWidget(cardsButton);
    buttons->addWidget(slipsButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    connect(saveButton, &QPushButton::clicked, this, &PrepareWindow::save);
    connect(cardsButton, &QPushButton::clicked, this, &PrepareWindow::saveCodeCards);
    connect(slipsButton, &QPushButton::clicked, this, &PrepareWindow::savePasswordSlips);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    return row;
}

PreparedGame PrepareWindow::game() const
{
    // The values follow the order of PreparedGame's fields. The first three are all numbers, so
    // swapping them would compile and silently change the time limit.
    return {hours->value(),       minutes->value(),    seconds->value(), codes->words(),
            passwords->words(),   caveEditor->cave(),  groups->groups(), groupsKept};
}

void PrepareWindow::showGame(const PreparedGame &game)
{
    hours->setValue(game.hours);
    minutes->setValue(game.minutes);
    seconds->setValue(game.seconds);
    seconds->setHidden(game.seconds == 0);
    codes->setWords(game.codes);
    passwords->setWords(game.passwords);
    // Called directly, so the notes are right whether or not setWords reports an edit.
    markCodesInPasswords();
    groups->setGroups(game.groups);
    // Part of what game() returns; were it not taken over here, the window could differ from the
    // saved game without any edit.
    groupsKept = game.groupsKept;
    caveEditor->setCave(game.cave);
    showTotal();
    // Offers the shown cave's total for a random one. The box forces it into its current range, so
    // a cave with rooms above 9 may offer less than it holds.
    randomTotal->setValue(totalTreasure(game.cave));
}

// However it got there, a password that holds a code lets its group read that code off the slip.
void PrepareWindow::markCodesInPasswords()
{
    const QStringList codeWords = codes->words();
    QStringList notes;
    for (const QString &password : passwords->words()) {
        const int code = codeInside(password, codeWords);
        // A password without a code gets an empty note, which keeps the notes in line with the
        // passwords by position.
        notes << (code != 0 ? sentence::PasswordHoldsCode.arg(code) : QString());
    }
    passwords->setNotes(notes);
}

void PrepareWindow::showStartupMessages(const QStringList &messages)
{
    startupMessages->setText(messages.isEmpty() ? sentence::PrepareStartupQuiet
                                                : sentence::PrepareStartupSays.arg(messages.join(u' ')));
}

void PrepareWindow::showTotal()
{
    total->setText(sentence::TreasureTotal.arg(totalTreasure(caveEditor->cave())));
}

void PrepareWindow::fitRandomTotal()
{
    // Goes first because it may push the highest value up: with 4 as the highest, raising the
    // lowest to 6 makes it 6 too. That change calls this slot again, which does no harm, since
    // both calls end with the same range.
    randomHighest->setMinimum(randomLowest->value());
    // The total is pulled into the new range when it falls outside: with limits 2 and 6 it stays
    // between two and six times the number of treasure rooms.
    randomTotal->setRange(smallestTotal(randomLowest->value()), largestTotal(randomHighest->value()));
}

void PrepareWindow::fillRandomCave()
{
    // Replaces the whole cave, rooms set by hand included.
    caveEditor->setCave(randomCave(randomTotal->value(), randomLowest->value(), randomHighest->value(),
                                   *QRandomGenerator::global()));
    showTotal();
}

bool PrepareWindow::save()
{
    // Checked before anything touches the disk, so one faulty word keeps all the files as they
    // are.
    if (!codes->allRight() || !passwords->allRight()) {
        ShowMessage(sentence::PrepareFaulty);
        return false;
    }
    // Another window saved meanwhile: its cards may already be printed.
    if (configurationFilesOnDisk(QDir()) != filesRead &&
        !askQuestion(sentence::PrepareFilesChanged, sentence::OverwriteFiles, sentence::ReloadFiles)) {
        // The second answer gives up the window's edits for what the folder holds now. Nothing was
        // written, hence false.
        readFolder();
        return false;
    }
    // Taken once, so the game written and the file state remembered below are the same.
    const PreparedGame prepared = game();
    const QString refused = saveConfigurationFiles(QDir(), prepared);
    // A refusal returns before the snapshots are renewed, so the edits still count as unsaved.
    if (!refused.isEmpty()) {
        ShowMessage(sentence::PrepareNotWritten.arg(refused));
        return false;
    }
    // Must precede the next line: game() includes groupsKept, and a later change to it would make
    // the window look unsaved right after saving.
    groupsKept = keepsGroups(prepared);
    saved = game();
    // Derived from the game just written, not from another look at the folder, so a write by
    // another window straight afterwards still shows as a difference at the next save.
    filesRead = filesOnDiskOf(prepared);
    // Read back as the next start will, so a message there would show at once.
    const QStringList messages = readPreparedGame().messages;
    showStartupMessages(messages);
    // Replaces the sentence for a quiet start-up, which showStartupMessages has just set, with the
    // news that the files are saved.
    if (messages.isEmpty())
        startupMessages->setText(sentence::PrepareSaved);
    // Sent after the snapshots are renewed, so a listener that asks hasUnsavedChanges() gets the
    // new answer.
    emit filesSaved();
    return true;
}

void PrepareWindow::saveCodeCards()
{
    // The cards take the words standing in the fields, whether or not they are saved; the dialog
    // only starts from the prepared folder and a suggested name.
    saveThroughDialog({sentence::SaveCodeCards, QDir::current().filePath(QStringLiteral("karticky-s-kodmi.pdf")),
                       sentence::CodeCardsFilter},
                      [this] { return codeCardsPdf(codes->words()); }, this);
}

void PrepareWindow::savePasswordSlips()
{
    // The names and colours come from the fields as well, so a slip matches what the window shows.
    saveThroughDialog({sentence::SavePasswordSlips, QDir::current().filePath(QStringLiteral("listky-s-heslami.pdf")),
                       sentence::CodeCardsFilter},
                      [this] { return passwordSlipsPdf(passwords->words(), groups->groups()); }, this);
}

void PrepareWindow::closeEvent(QCloseEvent *event)
{
    // The question comes only when the game differs from the saved one; an edit undone by hand
    // closes without it. Ignoring the event keeps the window open.
    if (hasUnsavedChanges() && !askQuestion(sentence::PrepareUnsaved, sentence::CloseWithoutSaving, sentence::StayOpen))
        event->ignore();
    else
        event->accept();
}
