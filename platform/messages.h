// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <exception>

class QWidget;

// Where ShowMessage sends its text. The default shows a modal box whose nested event loop keeps
// timers ticking; tests install a sink that records the texts.
class MessageSink
{
public:
    virtual ~MessageSink() = default;
    virtual void showMessage(const QString &text) = 0;
};

// Installs a sink; nullptr goes back to the message box.
void setMessageSink(MessageSink *sink);
// The sink installed now; nullptr while messages go to the box.
MessageSink *messageSink();

// One text and an OK button; returns when the box has been closed.
void ShowMessage(const QString &text);

// Where a question with two answers goes. The default asks in a modal box with a button for each;
// tests install a sink that answers it.
class QuestionSink
{
public:
    virtual ~QuestionSink() = default;
    virtual bool ask(const QString &question, const QString &yes, const QString &no) = 0;
};

// Installs a sink; nullptr goes back to the question box.
void setQuestionSink(QuestionSink *sink);
// The sink installed now; nullptr while questions go to the box.
QuestionSink *questionSink();

// Asks and waits for the answer: true for `yes`. Enter, Escape and the close box answer `no`, the
// answer that loses nothing.
bool askQuestion(const QString &question, const QString &yes, const QString &no);

// The window over which every message and question opens, raised first: the window where the
// group at the keyboard looks, even while another window of the program is in front. Until it is
// shown, or once it is gone, a message opens over the active window.
void setMessageWindow(QWidget *window);

// The application's title: the task-bar text, and the title of every message box.
void setApplicationTitle(const QString &title);
QString applicationTitle();

// The standard display of an exception that reached the application: its text in a message box.
void ShowException(const std::exception &error);

// A text from a file as a message quotes it: at most QuotedLength characters, the cut marked with "…",
// and every control character shown as "?", so a megabyte line or a line end cannot flood the box.
constexpr qsizetype QuotedLength = 40;
QString quotedText(QStringView text);
