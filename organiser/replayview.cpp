// SPDX-License-Identifier: GPL-3.0-or-later
#include "organiser/replayview.h"

#include "core/ranking.h"
#include "core/sentences.h"
#include "drawing/cavedrawing.h"
#include "organiser/boardpainting.h"
#include "platform/canvas.h"
#include "platform/owncolors.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace {

using namespace std::chrono_literals;

constexpr auto FrameInterval = 33ms;    // thirty frames a second are plenty for rooms and a clock
constexpr auto RankingHeld = 10s;       // before the scoreboard's live content comes back
constexpr int LinesHigh = 21;           // the clock and six groups' lines, in units of a name's height
constexpr int LinesWide = 36;
constexpr int PathWidth = 3;
constexpr int PathEdge = 1;             // in the window's yellow, so a dark colour shows on the black rooms
constexpr std::chrono::milliseconds SeekStep = GameReplay::WholeGame / 12;

// Each group walks a lane of its own across the rooms, so paths through the same rooms stay apart.
QPoint lane(int group)
{
    const int offset = PathWidth * group - (PathWidth * (GroupCount + 1)) / 2;
    return {offset, offset};
}

QPoint inView(QPoint room, int group)
{
    return roomSquare(room.x(), room.y()).center() + lane(group);
}

// A passage from the middle of one room to the middle of the next, `width` wide with square ends,
// so that passages meet in clean corners. Filled as a rectangle: a day's paths cost no stroking.
QRect passageArea(const QLine &passage, int group, int width)
{
    const int half = width / 2;
    const QRect middles = QRect(inView(passage.p1(), group), inView(passage.p2(), group)).normalized();
    return middles.adjusted(-half, -half, half, half);
}

// At the final frame the button plays the game again, as Space does.
QString pauseButtonText(const GameReplay &replay)
{
    if (replay.atEnd())
        return sentence::ReplayAgain;
    return replay.paused() ? sentence::ReplayGoOn : sentence::ReplayPause;
}

} // namespace

ReplayView::ReplayView(GameReplay replay, QWidget *board)
    : QWidget(board, board ? Qt::Widget : Qt::Window)
    , model(std::move(replay))
    , most(mostTreasure(model.end().groups()))
    , frames(this)
    , endHold(this)
{
    keepOwnColors(this, backgroundColor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(sentence::ReplayTitle);
    frames.setObjectName(QStringLiteral("replayFrames"));
    frames.setInterval(FrameInterval);
    connect(&frames, &QTimer::timeout, this, [this] { advance(std::chrono::milliseconds(sinceFrame.restart())); });
    endHold.setObjectName(QStringLiteral("replayEnd"));
    endHold.setSingleShot(true);
    endHold.setInterval(RankingHeld);
    connect(&endHold, &QTimer::timeout, this, &ReplayView::endReplay);
    buildControls();
    if (board) {
        board->installEventFilter(this);
        setGeometry(board->rect());
    } else {
        setWindowTitle(sentence::ReplayTitle);
        setMinimumSize(640, 420);
        resize(1000, 640);
    }
    followReplay();
}

QPushButton *ReplayView::addButton(const QString &text, void (ReplayView::*action)())
{
    auto *button = new QPushButton(text, controls);
    // Space belongs to the pause whichever button was clicked last.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, action);
    controls->layout()->addWidget(button);
    return button;
}

void ReplayView::buildControls()
{
    controls = new QWidget(this);
    auto *row = new QHBoxLayout(controls);
    addButton(sentence::ReplayFromStart, &ReplayView::fromStart);
    pauseButton = addButton(sentence::ReplayPause, &ReplayView::togglePause);
    addButton(sentence::ReplaySlower, &ReplayView::slower);
    addButton(sentence::ReplayFaster, &ReplayView::faster);
    position = new QSlider(Qt::Horizontal, controls);
    position->setFocusPolicy(Qt::NoFocus);
    position->setAccessibleName(sentence::ReplayPosition);
    position->setRange(0, int(model.length().count()));
    position->setPageStep(int(SeekStep.count()));
    connect(position, &QSlider::valueChanged, this, &ReplayView::seekTo);
    row->addWidget(position, 1);
    addButton(sentence::ReplayStop, &ReplayView::endReplay);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch(1);
    column->addWidget(controls);
}

void ReplayView::advance(std::chrono::milliseconds elapsed)
{
    model.advance(elapsed);
    followReplay();
}

void ReplayView::togglePause()
{
    if (model.atEnd())
        return fromStart();
    model.setPaused(!model.paused());
    followReplay();
}

void ReplayView::faster()
{
    model.faster();
    followReplay();
}

void ReplayView::slower()
{
    model.slower();
    followReplay();
}

void ReplayView::fromStart()
{
    model.seek(0ms);
    model.setPaused(false);
    followReplay();
}

void ReplayView::toEnd()
{
    model.seek(model.length());
    followReplay();
}

void ReplayView::seekBy(std::chrono::milliseconds step)
{
    model.seek(model.position() + step);
    followReplay();
}

void ReplayView::seekTo(int milliseconds)
{
    model.seek(std::chrono::milliseconds(milliseconds));
    followReplay();
}

// Over the scoreboard the live content comes back; a window of its own closes.
void ReplayView::endReplay()
{
    if (isWindow()) {
        close();
        return;
    }
    hide();
    deleteLater();
}

// The timers run only while something moves; the picture is drawn anew only where it changed.
void ReplayView::followReplay()
{
    const bool playing = !model.paused() && !model.atEnd();
    if (playing && !frames.isActive()) {
        sinceFrame.start();
        frames.start();
    } else if (!playing) {
        frames.stop();
    }
    if (model.atEnd() && !isWindow() && !endHold.isActive())
        endHold.start();
    else if (!model.atEnd())
        endHold.stop();
    pauseButton->setText(pauseButtonText(model));
    const QSignalBlocker quiet(position);
    position->setValue(int(model.position().count()));
    if (model.eventsTaken() != shownEvents || model.atEnd() != shownEnd) {
        shownEvents = model.eventsTaken();
        shownEnd = model.atEnd();
        update();
    } else {
        update(clockArea());
    }
}

QString ReplayView::clockText() const
{
    return sentence::GameTime.arg(TimeToStr(model.clock()));
}

QString ReplayView::stateText() const
{
    if (model.atEnd())
        return model.story().ended() ? sentence::GameEnded : sentence::ReplayRanking;
    return model.paused() ? sentence::ReplayPaused : sentence::ReplayPlaying;
}

QString ReplayView::speedText() const
{
    return sentence::ReplaySpeed.arg(QLocale(QLocale::Slovak).toString(model.speed()));
}

std::vector<int> ReplayView::lineGroups() const
{
    const Groups &groups = model.story().groups();
    return model.atEnd() ? rankedByTreasure(groups) : takingPart(groups);
}

QStringList ReplayView::groupLineTexts() const
{
    QStringList texts;
    for (const int group : lineGroups())
        texts << groupLineText(model.story().groups(), group, model.atEnd());
    return texts;
}

// A name's height: the clock and six groups' lines fill the height above the buttons.
int ReplayView::unit() const
{
    const int above = height() - controls->sizeHint().height();
    return std::max(8, std::min(above / LinesHigh, width() / LinesWide));
}

LargeBoard ReplayView::largeBoard() const
{
    return {size(), unit()};
}

QRect ReplayView::clockArea() const
{
    return largeBoard().clock();
}

QRect ReplayView::groupLine(int line) const
{
    return largeBoard().groupLine(line);
}

// The right half below the clock, as large a square as fits above the buttons.
QRect ReplayView::caveArea() const
{
    return largeBoard().caveArea(controls->sizeHint().height(), QSize(CaveViewSide, CaveViewSide));
}

bool ReplayView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

// While the game plays the groups keep their order, with the chart's bars against the most any
// group ends with; the final frame ranks them, places shared by equal treasure.
void ReplayView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(backgroundColor));
    const LargeBoard large = largeBoard();
    paintClockLine(painter, large.clock(), large.unit, clockText(), stateText(), speedText());
    paintLargeGroupLines(painter, large, model.story().groups(), lineGroups(), model.atEnd(), most);
    painter.drawImage(caveArea().topLeft(), cavePicture());
}

// Drawn at a whole pixel ratio at least as fine as the screen's, then fitted to its place, and
// only when the story or the size changed: the clock alone changes at most frames.
const QImage &ReplayView::cavePicture()
{
    const qreal screenRatio = devicePixelRatioF();
    const QSize device = (QSizeF(caveArea().size()) * screenRatio).toSize();
    if (caveEvents == model.eventsTaken() && cave.size() == device)
        return cave;
    const int ratio = std::max(1, int(std::ceil(double(device.width()) / CaveViewSide)));
    QImage picture = pictureAtRatio(QSize(CaveViewSide, CaveViewSide), ratio, QImage::Format_RGB32);
    TCanvas canvas(picture);
    canvas.Font.font = caveViewFont();
    const GameStory &story = model.story();
    drawCave(canvas, entranceLowerLayer(), entranceUpperLayer(), story.cave(), story.groups(), story.current(),
             [&] { paintPaths(picture); });
    cave = picture.size() == device ? picture
                                    : picture.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    cave.setDevicePixelRatio(screenRatio);
    caveEvents = model.eventsTaken();
    return cave;
}

// Every edge first, then every colour, so a path never hides its neighbour's colour.
void ReplayView::paintPaths(QImage &picture) const
{
    QPainter painter(&picture);
    const std::vector<int> walking = takingPart(model.story().groups());
    for (const bool edge : {true, false}) {
        for (const int group : walking) {
            const QColor color = toQColor(edge ? backgroundColor : model.story().groups()[group].color);
            for (const QLine &passage : model.paths(group))
                painter.fillRect(passageArea(passage, group, PathWidth + (edge ? 2 * PathEdge : 0)), color);
        }
    }
}

void ReplayView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        return togglePause();
    case Qt::Key_Plus:
    case Qt::Key_Up:
        return faster();
    case Qt::Key_Minus:
    case Qt::Key_Down:
        return slower();
    case Qt::Key_Left:
        return seekBy(-SeekStep);
    case Qt::Key_Right:
        return seekBy(SeekStep);
    case Qt::Key_Home:
        return fromStart();
    case Qt::Key_End:
        return toEnd();
    case Qt::Key_Escape:
        return endReplay();
    case Qt::Key_F11:
        if (isWindow())
            return setWindowState(windowState() ^ Qt::WindowFullScreen);
        break;
    default:
        break;
    }
    // The scoreboard's own keys, such as F11, pass on to it.
    QWidget::keyPressEvent(event);
}

void ReplayView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (isWindow())
        setWindowState(windowState() ^ Qt::WindowFullScreen);
    else
        QWidget::mouseDoubleClickEvent(event);
}
