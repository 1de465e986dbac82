// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

#include <functional>

class QLabel;
class QLineEdit;

// A box of numbered word fields, each with its check beside it as it is typed: the fault that
// would keep the word from being read back as typed, and a mark on a word with accents.
// "Vygenerovať" fills the fields from the generator.
class WordFields : public QGroupBox
{
    Q_OBJECT

public:
    using Generator = std::function<QStringList(const QStringList &)>;

    // One field per label, `rows` to a column, named for screen readers by `names`; `unique` words
    // must differ as the game compares code words.
    WordFields(const QString &title, const QStringList &labels, const QStringList &names, int rows, bool unique,
               Generator generator, QWidget *parent = nullptr);

    QStringList words() const;
    void setWords(const QStringList &words);
    bool allRight() const;
    // Warnings that do not keep a word from being saved, one per field (empty for none), shown
    // where a fault would be.
    void setNotes(const QStringList &notes);

signals:
    void edited();

private:
    void addField(const QString &label, const QString &name, int row, int column);
    void generate();
    void check();

    bool unique;
    Generator generator;
    QList<QLineEdit *> edits;
    QList<QLabel *> accentMarks;
    QList<QLabel *> faultLabels;
    QStringList notes;
};
