// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/historyevents.h"

#include <QRegularExpression>
#include <QStringList>

namespace history {

namespace {

const QString Room = QStringLiteral("%1, %2");
const QString RoomPattern = QStringLiteral(R"((\d+), (\d+))");

QString roomText(QPoint room)
{
    return Room.arg(room.x() + 1).arg(room.y() + 1);
}

QPoint roomAt(const QRegularExpressionMatch &match, int first)
{
    return {match.captured(first).toInt() - 1, match.captured(first + 1).toInt() - 1};
}

bool inCave(QPoint room)
{
    return ::inCave(room.x()) && ::inCave(room.y());
}

// A pattern for the whole text. Each reader compiles its own once: a replay reads the details of
// a day's 20,000 events, and compiling was 98 % of the time.
QRegularExpression wholeText(const QString &pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

std::optional<QRegularExpressionMatch> matched(const QRegularExpression &pattern, const QString &details)
{
    QRegularExpressionMatch match = pattern.match(details);
    if (!match.hasMatch())
        return std::nullopt;
    return match;
}

QString directionText(Direction direction)
{
    if (direction.dColumn < 0)
        return QStringLiteral("doľava");
    if (direction.dColumn > 0)
        return QStringLiteral("doprava");
    return direction.dRow < 0 ? QStringLiteral("hore") : QStringLiteral("dole");
}

QString refusalText(StepResult why)
{
    switch (why) {
    case StepResult::edge:
        return QStringLiteral("okraj jaskyne");
    case StepResult::noLight:
        return QStringLiteral("bez svetla");
    case StepResult::roomHeld:
        return QStringLiteral("miestnosť obsadená");
    case StepResult::moved:
        break;
    }
    return QString();
}

} // namespace

QString caveDetails(TDateTime limit, const CaveField &rooms)
{
    QStringList values;
    for (const auto &row : rooms) {
        for (const int value : row)
            values << QString::number(value);
    }
    return QStringLiteral("dĺžka hry %1; miestnosti: %2").arg(TimeToStr(limit), values.join(u' '));
}

std::optional<CaveDetails> readCaveDetails(const QString &details)
{
    static const QRegularExpression pattern = wholeText(QStringLiteral(R"(dĺžka hry (\d+:\d\d:\d\d); miestnosti: ([-\d ]+))"));
    const auto match = matched(pattern, details);
    if (!match)
        return std::nullopt;
    const QStringList values = match->captured(2).split(u' ');
    if (values.size() != CaveSize * CaveSize)
        return std::nullopt;
    CaveDetails cave;
    try {
        cave.limit = StrToTime(match->captured(1));
    } catch (const EConvertError &) {
        return std::nullopt;
    }
    for (int room = 0; room < CaveSize * CaveSize; ++room) {
        bool number = false;
        cave.rooms[room / CaveSize][room % CaveSize] = values[room].toInt(&number);
        if (!number)
            return std::nullopt;
    }
    return cave;
}

QString groupDetails(const Group &group)
{
    return QStringLiteral("farba %1; svetlo %2; poklad %3; miestnosť %4")
        .arg(group.color)
        .arg(group.light)
        .arg(group.treasure)
        .arg(roomText(roomOf(group)));
}

std::optional<GroupDetails> readGroupDetails(const QString &details)
{
    static const QRegularExpression pattern =
        wholeText(QStringLiteral(R"(farba (\d+); svetlo (-?\d+); poklad (-?\d+); miestnosť )") + RoomPattern);
    const auto match = matched(pattern, details);
    if (!match)
        return std::nullopt;
    const GroupDetails group {TColor(match->captured(1).toUInt()), match->captured(2).toInt(),
                              match->captured(3).toInt(), roomAt(*match, 4)};
    if (!inCave(group.room))
        return std::nullopt;
    return group;
}

QString stepDetails(const StepDetails &step)
{
    return QStringLiteral("z %1 do %2; poklad %3").arg(roomText(step.from), roomText(step.to)).arg(step.treasure);
}

std::optional<StepDetails> readStepDetails(const QString &details)
{
    static const QRegularExpression pattern = wholeText(QStringLiteral("z ") + RoomPattern + QStringLiteral(" do ")
                                                        + RoomPattern + QStringLiteral(R"(; poklad (-?\d+))"));
    const auto match = matched(pattern, details);
    if (!match)
        return std::nullopt;
    const StepDetails step {roomAt(*match, 1), roomAt(*match, 3), match->captured(5).toInt()};
    if (!inCave(step.from) || !inCave(step.to))
        return std::nullopt;
    return step;
}

QString refusedStepDetails(QPoint from, Direction direction, StepResult why)
{
    return QStringLiteral("z %1 %2; %3").arg(roomText(from), directionText(direction), refusalText(why));
}

QString codeList(const QList<int> &codes)
{
    QStringList numbers;
    for (const int code : codes)
        numbers << QString::number(code);
    return numbers.join(QStringLiteral(", "));
}

QString chargeDetails(const ChargeDetails &charge)
{
    QStringList parts;
    if (!charge.redeemed.isEmpty())
        parts << QStringLiteral("kódy ") + codeList(charge.redeemed);
    QStringList wrong;
    for (const auto &[code, word] : charge.wrong)
        wrong << QStringLiteral("%1 „%2“").arg(QString::number(code), word);
    if (!wrong.isEmpty())
        parts << QStringLiteral("zlé slová: ") + wrong.join(QStringLiteral(", "));
    return parts.join(QStringLiteral("; "));
}

ChargeDetails readChargeDetails(const QString &details)
{
    ChargeDetails charge;
    static const QRegularExpression redeemed(QStringLiteral(R"(^kódy ((?:\d+, )*\d+)(?:;|$))"));
    if (const QRegularExpressionMatch match = redeemed.match(details); match.hasMatch()) {
        for (const QString &code : match.captured(1).split(QStringLiteral(", ")))
            charge.redeemed << code.toInt();
    }
    const qsizetype wrongAt = details.indexOf(QStringLiteral("zlé slová: "));
    if (wrongAt < 0)
        return charge;
    static const QRegularExpression word(QStringLiteral("(\\d+) „(.*?)“(?:, |$)"));
    for (const QRegularExpressionMatch &match : word.globalMatch(details.mid(wrongAt)))
        charge.wrong.append({match.captured(1).toInt(), match.captured(2)});
    return charge;
}

QString lightDetails(int gained, int total)
{
    return QStringLiteral("+%1, spolu %2").arg(gained).arg(total);
}

std::optional<int> readLightTotal(const QString &details)
{
    static const QRegularExpression pattern = wholeText(QStringLiteral(R"(\+\d+, spolu (-?\d+))"));
    const auto match = matched(pattern, details);
    if (!match)
        return std::nullopt;
    return match->captured(1).toInt();
}

QString correctionDetails(const CorrectionDetails &correction)
{
    return QStringLiteral("svetlo %1 → %2, poklad %3 → %4, miestnosť %5 → %6; dôvod: %7")
        .arg(correction.lightBefore)
        .arg(correction.lightAfter)
        .arg(correction.treasureBefore)
        .arg(correction.treasureAfter)
        .arg(roomText(correction.roomBefore), roomText(correction.roomAfter), correction.reason);
}

std::optional<CorrectionDetails> readCorrectionDetails(const QString &details)
{
    static const QRegularExpression pattern =
        wholeText(QStringLiteral(R"(svetlo (-?\d+) → (-?\d+), poklad (-?\d+) → (-?\d+), miestnosť )") + RoomPattern
                  + QStringLiteral(" → ") + RoomPattern + QStringLiteral("; dôvod: (.*)"));
    const auto match = matched(pattern, details);
    if (!match)
        return std::nullopt;
    const CorrectionDetails correction {match->captured(1).toInt(), match->captured(2).toInt(),
                                        match->captured(3).toInt(), match->captured(4).toInt(),
                                        roomAt(*match, 5),          roomAt(*match, 7),
                                        match->captured(9)};
    if (!inCave(correction.roomBefore) || !inCave(correction.roomAfter))
        return std::nullopt;
    return correction;
}

QString lengthDetails(TDateTime before, TDateTime after)
{
    return QStringLiteral("%1 → %2").arg(TimeToStr(before), TimeToStr(after));
}

std::optional<TDateTime> readNewLength(const QString &details)
{
    static const QRegularExpression pattern = wholeText(QStringLiteral(R"(\d+:\d\d:\d\d → (\d+:\d\d:\d\d))"));
    const auto match = matched(pattern, details);
    if (!match)
        return std::nullopt;
    try {
        return StrToTime(match->captured(1));
    } catch (const EConvertError &) {
        return std::nullopt;
    }
}

QString refusedLoginDetails(const QString &typedName, const QString &message)
{
    return QStringLiteral("napísané meno: %1; %2").arg(typedName, message);
}

} // namespace history
