// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/messages.h"

#include "platform/focusreturn.h"
#include "platform/timeofday.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

QString title;
// Becomes null when the window is destroyed, so boxOwner() never follows a stale pointer.
QPointer<QWidget> messageWindow;

QString boxTitle()
{
    return title.isEmpty() ? QStringLiteral("Kavernik") : title;
}

// The window a box belongs to: it opens centred over it, and the window manager keeps it above.
QWidget *boxOwner()
{
    // There may be no active window either; the box then has no owner and FocusReturn nothing to
    // give back.
    if (!messageWindow || !messageWindow->isVisible())
        return QApplication::activeWindow();
    // Only the minimized flag is cleared, so a maximized window stays maximized.
    messageWindow->setWindowState(messageWindow->windowState() & ~Qt::WindowMinimized);
    messageWindow->raise();
    messageWindow->activateWindow();
    return messageWindow;
}

class MessageBoxSink final : public MessageSink
{
public:
    void showMessage(const QString &text) override
    {
        QWidget *owner = boxOwner();
        // Must be taken before the box opens, because the box then takes the keyboard itself;
        // giveBack() has to wait until exec() has returned.
        const FocusReturn focus(owner);
        QMessageBox box(QMessageBox::NoIcon, boxTitle(), text, QMessageBox::Ok, owner);
        // Blocks input to all the program's windows, not just the owner, while exec() runs its own
        // event loop.
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
        focus.giveBack();
    }
};

class QuestionBoxSink final : public QuestionSink
{
public:
    bool ask(const QString &question, const QString &yes, const QString &no) override
    {
        QWidget *owner = boxOwner();
        const FocusReturn focus(owner);
        QMessageBox box(QMessageBox::Warning, boxTitle(), question, QMessageBox::NoButton, owner);
        box.setWindowModality(Qt::ApplicationModal);
        const QAbstractButton *yesButton = box.addButton(yes, QMessageBox::AcceptRole);
        QPushButton *noButton = box.addButton(no, QMessageBox::RejectRole);
        box.setDefaultButton(noButton);
        box.setEscapeButton(noButton);
        box.exec();
        focus.giveBack();
        // Both buttons are custom ones, so the answer is found by comparing pointers, not by a
        // standard button code. Whatever else ends the box counts as no.
        return box.clickedButton() == yesButton;
    }
};

// Neither sink is owned: it must live until it is replaced, and nullptr selects the built-in box.
MessageSink *installedSink = nullptr;
QuestionSink *installedQuestionSink = nullptr;

} // namespace

void setMessageSink(MessageSink *sink)
{
    installedSink = sink;
}

MessageSink *messageSink()
{
    return installedSink;
}

void ShowMessage(const QString &text)
{
    static MessageBoxSink messageBox;
    (installedSink ? *installedSink : messageBox).showMessage(text);
}

void setQuestionSink(QuestionSink *sink)
{
    installedQuestionSink = sink;
}

QuestionSink *questionSink()
{
    return installedQuestionSink;
}

bool askQuestion(const QString &question, const QString &yes, const QString &no)
{
    static QuestionBoxSink questionBox;
    return (installedQuestionSink ? *installedQuestionSink : questionBox).ask(question, yes, no);
}

void setMessageWindow(QWidget *window)
{
    messageWindow = window;
}

void setApplicationTitle(const QString &newTitle)
{
    title = newTitle;
}

QString applicationTitle()
{
    return title;
}

void ShowException(const std::exception &error)
{
    // The conversion error hands over its text directly; other exceptions have only the 8-bit
    // what(), which is decoded with the local encoding.
    if (const auto *conversion = dynamic_cast<const EConvertError *>(&error))
        ShowMessage(conversion->message());
    else
        ShowMessage(QString::fromLocal8Bit(error.what()));
}

QString quotedText(QStringView text)
{
    const bool cut = text.size() > QuotedLength;
    // A cut text keeps 39 characters so that the "…" makes 40: a text of 40 stays whole, one of 41
    // loses its last two. The length counts UTF-16 units, and the quotes come on top.
    QString shown = text.left(cut ? QuotedLength - 1 : QuotedLength).toString();
    // Half a surrogate pair would show as a broken character.
    if (cut && shown.back().isHighSurrogate())
        shown.chop(1);
    // Runs after the cut, so at most 40 characters are looked at however long the text is; each is
    // replaced one for one, which keeps the length.
    for (QChar &c : shown) {
        if (c.category() == QChar::Other_Control)
            c = u'?';
    }
    return QLatin1Char('\'') + shown + (cut ? QStringLiteral("…'") : QStringLiteral("'"));
}
