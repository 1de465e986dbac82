// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fileset.h"

#include "core/filewriting.h"

#include <QFile>

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr char JournalName[] = ".kavernik-set";
constexpr std::string_view AsidePrefix = ".kavernik-set-";
// A journal is read whole; the names of a set take a few dozen bytes.
constexpr qsizetype LongestJournal = 1 << 16;
// Each retry follows a holder that removed the journal; a handful is plenty.
constexpr int JournalAttempts = 64;

fs::path asideName(const fs::path &folder, const std::string &name)
{
    return folder / (std::string(AsidePrefix) + name);
}

std::string nameOf(const WholeFile &file)
{
    return QFile::encodeName(file.name).toStdString();
}

// The journal is also the lock of the set: whoever holds it replaces or finishes a set alone, so two
// preparation windows, or a window and a start, never take each other's files. Invalid when there
// is none to open.
Descriptor lockedJournal(const fs::path &journal, int flags)
{
    for (int attempt = 0; attempt < JournalAttempts; ++attempt) {
        Descriptor file(::open(journal.c_str(), flags | O_CLOEXEC | O_NOFOLLOW, 0600));
        // A file system without locks goes unguarded, as the game's folder lock does there.
        if (!file.valid() || ::flock(file.get(), LOCK_EX) != 0 || stillNamed(file, journal))
            return file;
    }
    return Descriptor();
}

// A name the journal may give: a file of the folder itself, never a path out of it.
bool isPlainName(const QByteArray &name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\0');
}

// The names of a whole journal: a line each, then an empty line. nullopt for an unfinished one.
std::optional<std::vector<std::string>> journalNames(const Descriptor &journal)
{
    QByteArray text;
    char buffer[4096];
    ssize_t count = 0;
    while (text.size() <= LongestJournal && (count = ::pread(journal.get(), buffer, sizeof buffer, text.size())) > 0)
        text.append(buffer, count);
    if (!text.endsWith("\n\n"))
        return std::nullopt;
    std::vector<std::string> names;
    for (const QByteArray &name : text.chopped(2).split('\n')) {
        if (!isPlainName(name))
            return std::nullopt;
        names.push_back(name.toStdString());
    }
    return names;
}

void removeAsideFiles(const fs::path &folder)
{
    std::error_code error;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder, error)) {
        if (entry.path().filename().native().starts_with(AsidePrefix))
            fs::remove(entry.path(), error);
    }
}

// With the journal held: a whole journal's files get their names (the killed save may have given
// some already), and whatever else lies aside belongs to an unfinished set. False while a name
// could not be given, so that the journal stays for the next try.
bool finishHeld(const fs::path &folder, const Descriptor &journal)
{
    if (const auto names = journalNames(journal)) {
        bool named = true;
        for (const std::string &name : *names) {
            if (::rename(asideName(folder, name).c_str(), (folder / name).c_str()) != 0 && errno != ENOENT)
                named = false;
        }
        if (!named || !syncFolder(folder))
            return false;
    }
    removeAsideFiles(folder);
    return true;
}

// A folder (or a link to one) under the name would refuse the rename after the set is noted.
bool canTakeTheName(const fs::path &target)
{
    struct stat status {};
    return ::stat(target.c_str(), &status) != 0 || !S_ISDIR(status.st_mode);
}

bool writeAside(const fs::path &folder, const std::string &name, const AnsiString &bytes)
{
    const fs::path target = folder / name;
    if (!canTakeTheName(target))
        return false;
    Descriptor file(::open(asideName(folder, name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    return file.valid() && keepPermissions(file, permissionsOf(target)) && writeSyncAndClose(file, bytes);
}

void dropSet(const fs::path &folder, const fs::path &journal)
{
    removeAsideFiles(folder);
    ::unlink(journal.c_str());
}

// Before anything is set aside: the files of a new set take the names that an old journal lists.
bool emptyJournal(const Descriptor &journal)
{
    return ::ftruncate(journal.get(), 0) == 0 && ::fsync(journal.get()) == 0;
}

// Written through a descriptor of its own, whose close leaves the lock held by the other.
bool writeJournal(const Descriptor &journal, const std::string &text)
{
    Descriptor writer(::dup(journal.get()));
    return writer.valid() && writeSyncAndClose(writer, AnsiString::fromStdString(text));
}

} // namespace

QString replaceFileSet(const fs::path &folder, const QList<WholeFile> &files)
{
    const fs::path journalName = folder / JournalName;
    const Descriptor journal = lockedJournal(journalName, O_RDWR | O_CREAT);
    // What a killed save left is finished first, so that this set never mixes with it.
    if (!journal.valid() || !finishHeld(folder, journal) || !emptyJournal(journal))
        return files.first().name;
    std::string noted;
    for (const WholeFile &file : files) {
        if (!writeAside(folder, nameOf(file), file.bytes)) {
            dropSet(folder, journalName);
            return file.name;
        }
        noted += nameOf(file) + '\n';
    }
    // From here on the set is noted whole: a kill leaves it for the next start to finish.
    if (!writeJournal(journal, noted + '\n') || !syncFolder(folder)) {
        dropSet(folder, journalName);
        return files.first().name;
    }
    QString refused;
    for (const WholeFile &file : files) {
        const fs::path aside = asideName(folder, nameOf(file));
        if (::rename(aside.c_str(), (folder / nameOf(file)).c_str()) != 0 && refused.isEmpty())
            refused = file.name;
    }
    if (syncFolder(folder) && refused.isEmpty())
        ::unlink(journalName.c_str());
    return refused;
}

void finishFileSet(const fs::path &folder)
{
    const fs::path journalName = folder / JournalName;
    struct stat status {};
    if (::lstat(journalName.c_str(), &status) != 0)
        return;
    const Descriptor journal = lockedJournal(journalName, O_RDONLY);
    if (journal.valid() && finishHeld(folder, journal))
        ::unlink(journalName.c_str());
}
