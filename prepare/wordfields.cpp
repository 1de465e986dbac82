// SPDX-License-Identifier: GPL-3.0-or-later
#include "prepare/wordfields.h"

#include "core/sentences.h"
#include "prepare/wordchecks.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// Label, field, accent mark and fault: the grid's columns for one column of fields.
constexpr int CellsPerField = 4;
constexpr int FieldWidth = 110;
// Fixed, so the columns do not shift as fault texts come and go.
constexpr int FaultWidth = 95;

} // namespace

// `names` needs an entry for each label, and `rows` must not be 0, as it divides the index. The
// generator must be callable, or a click on the button throws.
WordFields::WordFields(const QString &title, const QStringList &labels, const QStringList &names, int rows,
                       bool unique, Generator generator, QWidget *parent)
    : QGroupBox(title, parent)
    , unique(unique)
    , generator(std::move(generator))
{
    auto *grid = new QGridLayout(this);
    grid->setHorizontalSpacing(4);
    // Fields run down a column before the next begins: with 3 rows, index 4 lands in row 1 of
    // column 1.
    for (int index = 0; index < labels.size(); ++index)
        addField(labels[index], names[index], index % rows, index / rows);
    auto *generateButton = new QPushButton(sentence::Generate, this);
    grid->addWidget(generateButton, rows, 0, 1, CellsPerField * 2, Qt::AlignLeft);
    connect(generateButton, &QPushButton::clicked, this, &WordFields::generate);
    // No textChanged has fired yet, so this call is what shows the faults of the still empty
    // fields.
    check();
}

void WordFields::addField(const QString &label, const QString &name, int row, int column)
{
    // The cast holds because the constructor installs the grid before it adds the first field.
    auto *grid = static_cast<QGridLayout *>(layout());
    auto *edit = new QLineEdit(this);
    edit->setFixedWidth(FieldWidth);
    edit->setObjectName(name);
    edit->setAccessibleName(name);
    auto *caption = new QLabel(label, this);
    caption->setBuddy(edit);
    auto *accent = new QLabel(this);
    accent->setToolTip(sentence::AccentNote);
    auto *fault = new QLabel(this);
    fault->setFixedWidth(FaultWidth);
    QPalette warning = fault->palette();
    warning.setColor(QPalette::WindowText, Qt::darkRed);
    fault->setPalette(warning);
    // The second column of fields, column 1, starts at cell 4: caption 4, edit 5, accent mark 6,
    // fault 7.
    const int first = column * CellsPerField;
    grid->addWidget(caption, row, first, Qt::AlignRight);
    grid->addWidget(edit, row, first + 1);
    grid->addWidget(accent, row, first + 2);
    grid->addWidget(fault, row, first + 3);
    connect(edit, &QLineEdit::textChanged, this, [this] {
        check();
        emit edited();
    });
    // The three lists grow together, so one index means the same field in each; check() depends on
    // it.
    edits << edit;
    accentMarks << accent;
    faultLabels << fault;
}

QStringList WordFields::words() const
{
    QStringList words;
    for (const QLineEdit *edit : edits)
        words << edit->text();
    return words;
}

// Filled in one go, so the checks and the window hear of it once.
void WordFields::setWords(const QStringList &words)
{
    for (int index = 0; index < edits.size(); ++index) {
        // setText() emits textChanged too, which would run check() and emit edited() for each
        // field while the rest still hold old words. The blocker ends with each pass of the loop.
        const QSignalBlocker quiet(edits[index]);
        // value() gives an empty string past the end, so a shorter list clears the remaining
        // fields.
        edits[index]->setText(words.value(index));
    }
    check();
}

bool WordFields::allRight() const
{
    // Worked out afresh from the fields, not read from the labels, where a note may stand without
    // being a fault.
    const QList<WordFault> faults = wordFaults(words(), unique);
    return std::all_of(faults.cbegin(), faults.cend(), [](WordFault fault) { return fault == WordFault::None; });
}

void WordFields::setNotes(const QStringList &fieldNotes)
{
    notes = fieldNotes;
    check();
}

void WordFields::generate()
{
    // The generator sees the present words, so it can keep the filled ones. setWords() emits no
    // edited() of its own, hence the one below.
    setWords(generator(words()));
    emit edited();
}

void WordFields::check()
{
    const QStringList typed = words();
    const QList<WordFault> faults = wordFaults(typed, unique);
    for (int index = 0; index < edits.size(); ++index) {
        const bool faulty = faults[index] != WordFault::None;
        // A fault takes the label before a note. The notes stay stored, so the note comes back
        // once the fault is gone.
        faultLabels[index]->setText(faulty ? faultText(faults[index]) : notes.value(index));
        accentMarks[index]->setText(hasAccent(typed[index]) ? sentence::AccentMark : QString());
    }
}
