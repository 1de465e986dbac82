#include "platform/messages.h"

#include "platform/timeofday.h"

#include <QApplication>
#include <QMessageBox>

namespace {

class MessageBoxSink final : public MessageSink
{
public:
    void showMessage(const QString &text) override
    {
        const QString title = applicationTitle().isEmpty() ? QStringLiteral("Kavernik") : applicationTitle();
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    }
};

MessageSink *installedSink = nullptr;
QString title;

} // namespace

void setMessageSink(MessageSink *sink)
{
    installedSink = sink;
}

void ShowMessage(const QString &text)
{
    static MessageBoxSink messageBox;
    (installedSink ? *installedSink : messageBox).showMessage(text);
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
    if (const auto *conversion = dynamic_cast<const EConvertError *>(&error))
        ShowMessage(conversion->message());
    else
        ShowMessage(QString::fromLocal8Bit(error.what()));
}

QString quotedText(QStringView text)
{
    const bool cut = text.size() > QuotedLength;
    QString shown = text.left(cut ? QuotedLength - 1 : QuotedLength).toString();
    // Half a surrogate pair would show as a broken character.
    if (cut && shown.back().isHighSurrogate())
        shown.chop(1);
    for (QChar &c : shown) {
        if (c.category() == QChar::Other_Control)
            c = u'?';
    }
    return QLatin1Char('\'') + shown + (cut ? QStringLiteral("…'") : QStringLiteral("'"));
}
