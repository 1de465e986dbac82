// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/displaycheck.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

constexpr int noDisplay = 1;

struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

std::vector<HeldMessage> heldMessages;

// Qt's warnings before its fatal message say why no plugin started: the plugin that is missing,
// the display that refused. The fatal message itself is general advice, the last resort. The
// package recommends Qt's Wayland plugin only, so an install without it is told what to add.
QString whyNoDisplay(const QString &fatalText)
{
    QStringList reasons;
    for (const HeldMessage &message : heldMessages) {
        if (message.type != QtDebugMsg && message.type != QtInfoMsg)
            reasons << message.text.simplified();
    }
    if (reasons.isEmpty())
        reasons << fatalText.section(u'\n', 0, 0).simplified();
    if (reasons.join(u' ').contains(QStringLiteral("platform plugin \"wayland\"")))
        reasons << QStringLiteral("pre Wayland chýba balík qt6-wayland");
    return reasons.join(QStringLiteral("; "));
}

// Qt's only fatal message while the application opens is that no platform plugin could start: it
// is said in one line with Qt's reasons, rather than with Qt's abort.
void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        const QString line = QStringLiteral("kavernik: okno sa nedá otvoriť na žiadnom displeji: %1\n")
                                 .arg(whyNoDisplay(text));
        std::fputs(line.toUtf8().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(noDisplay);
    }
    heldMessages.push_back({type, context.file, context.line, context.function, context.category, text});
}

void passOnHeldMessages(QtMessageHandler handler)
{
    for (const HeldMessage &message : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(), message.category.constData());
        handler(message.type, context, message.text);
    }
}

} // namespace

std::unique_ptr<QApplication> openOnDisplay(int &argc, char **argv)
{
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    passOnHeldMessages(previous);
    return application;
}
