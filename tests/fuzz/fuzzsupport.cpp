// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzzsupport.h"

#include "doubles/silentmessages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

int argc = 1;
char name[] = "fuzz";
char *argv[] = {name, nullptr};

} // namespace

void prepareFuzzing()
{
    static QCoreApplication application(argc, argv);
    static SilentMessages silent;
    static QTemporaryDir folder;
    QDir::setCurrent(folder.path());
}

void prepareWindowFuzzing()
{
    [[maybe_unused]] static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at exit Qt's own globals may already be gone, and its destructor would crash.
    [[maybe_unused]] static const QApplication *application = new QApplication(argc, argv);
    static SilentMessages silent;
}

void writeInput(const QString &name, const AnsiString &bytes)
{
    QFile file(name);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

void removeInput(const QString &name)
{
    QFile::remove(name);
}
