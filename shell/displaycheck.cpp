// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/displaycheck.h"

#include <QByteArray>
#include <QString>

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

// Qt's only fatal message while the application opens is that no platform plugin could start;
// the warnings that led to it would only bury the one line that matters.
void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fputs("kavernik: okno sa nedá otvoriť, nie je k dispozícii žiadny displej"
                   " (DISPLAY ani WAYLAND_DISPLAY)\n", stderr);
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
