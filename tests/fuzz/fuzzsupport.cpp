#include "fuzzsupport.h"

#include "doubles/silentmessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

void prepareFuzzing()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static SilentMessages silent;
    static QTemporaryDir folder;
    QDir::setCurrent(folder.path());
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
