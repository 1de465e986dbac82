// SPDX-License-Identifier: GPL-3.0-or-later
// Files of the program's own in the game's folder: the history, a line per event, appended to it
// and to no other file; the groups prepared before the day.
#include "support/filesizelimit.h"
#include "support/workingfolder.h"

#include "core/history.h"
#include "core/preparedgroups.h"

#include <QFile>

#include <gtest/gtest.h>


namespace {

const HistoryEvent Correction {QDateTime(QDate(2026, 12, 16), QTime(10, 42, 7)), EncodeTime(0, 42, 7), 2,
                               QStringLiteral("Ďatle\tA\r\nSovy"), QStringLiteral("oprava"),
                               QStringLiteral("svetlo 3 → 5; dôvod: stratená kartička")};

const QByteArray Heading = "Kavernik: priebeh hry. Tento súbor zapisuje program Kavernik, neupravujte ho.\r\n";
const QByteArray CorrectionLine =
    "2026-12-16 10:42:07\t0:42:07\t2\tĎatle A  Sovy\toprava\tsvetlo 3 → 5; dôvod: stratená kartička\r\n";

} // namespace

// A line has six tab-separated UTF-8 fields with CR LF; a tab or line break typed into a name
// cannot add a field or a line, and the game as a whole has no group number.
TEST(History, LineHoldsSixFieldsWhateverANameHolds)
{
    EXPECT_EQ(historyLine(Correction), CorrectionLine);
    HistoryEvent whole = Correction;
    whole.group = 0;
    whole.groupName.clear();
    whole.details.clear();
    EXPECT_EQ(historyLine(whole), QByteArray("2026-12-16 10:42:07\t0:42:07\t\t\toprava\t\r\n"));
}

// The first event begins the file with the line that says whose it is; later ones are appended.
TEST(History, BeginsItsOwnFileAndAppends)
{
    const WorkingFolder folder;
    ASSERT_TRUE(appendToHistory(Correction));
    ASSERT_TRUE(appendToHistory(Correction));
    EXPECT_EQ(QByteArray(folder.read(HistoryFile)), Heading + CorrectionLine + CorrectionLine);
}

// A file of that name that the program did not begin, or a link, is never written to.
TEST(History, LeavesAFileOfAnybodyElseAlone)
{
    const WorkingFolder folder;
    folder.write(HistoryFile, "Moje poznámky k hre\r\n");
    EXPECT_FALSE(appendToHistory(Correction));
    EXPECT_EQ(QByteArray(folder.read(HistoryFile)), QByteArray("Moje poznámky k hre\r\n"));

    folder.write(QStringLiteral("poznamky.txt"), "");
    QFile::remove(HistoryFile);
    ASSERT_TRUE(QFile::link(QStringLiteral("poznamky.txt"), HistoryFile));
    EXPECT_FALSE(appendToHistory(Correction));
    EXPECT_EQ(QByteArray(folder.read(QStringLiteral("poznamky.txt"))), QByteArray());
}

// On a full disk the append fails and says so; what the history held stays as it was.
TEST(History, FailsOnAFullDiskAndKeepsWhatItHeld)
{
    const WorkingFolder folder;
    ASSERT_TRUE(appendToHistory(Correction));
    const QByteArray before = folder.read(HistoryFile);
    bool appended = false;
    {
        const FileSizeLimit full(rlim_t(before.size()));
        appended = appendToHistory(Correction);
    }
    EXPECT_FALSE(appended);
    EXPECT_EQ(QByteArray(folder.read(HistoryFile)), before);
}

// The prepared groups are read back as written, whatever a name holds; a file that the program did
// not begin is not taken, and an unreadable line leaves its group as offered.
TEST(PreparedGroupsFile, IsReadBackAndNobodyElsesIsLeftAlone)
{
    const WorkingFolder folder;
    EXPECT_FALSE(readPreparedGroups().has_value());
    PreparedGroups groups = offeredGroups();
    groups[1] = {QStringLiteral("Ďatle a sovy"), clRed};
    groups[6] = {QStringLiteral(" Kôň\tVraník "), 10092542};
    folder.write(PreparedGroupsFile, preparedGroupsText(groups));
    PreparedGroups expected = groups;
    expected[6].name = QStringLiteral(" Kôň Vraník ");
    EXPECT_EQ(readPreparedGroups(), expected);

    QByteArray text = folder.read(PreparedGroupsFile);
    text.replace("255\t", "červená\t");
    folder.write(PreparedGroupsFile, text);
    EXPECT_EQ((*readPreparedGroups())[1], offeredGroups()[1]);

    folder.write(PreparedGroupsFile, "Skupiny na zajtra\r\n255\tOrly\r\n");
    EXPECT_FALSE(readPreparedGroups().has_value());
}
