// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/gamereplay.h"
#include "organiser/boardpainting.h"

#include <QElapsedTimer>
#include <QImage>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <vector>

class QPushButton;
class QSlider;

// A game played back from its history, over the whole of the projector's scoreboard or in a
// window of its own: the game clock, each group's treasure as a line with its bar, the cave with
// the paths walked so far, and a row of buttons; its final frame is the ranking. Keys: Space
// pauses, + and - (or Up and Down) change the speed, Left and Right go back and on by a twelfth,
// Home starts again, End goes to the ranking, Escape ends the replay. Its frame timer moves the
// replay on thirty times a second while it plays; paused or at its end nothing wakes it. Over the
// scoreboard it gives the live content back when ended, and ten seconds after its final frame.
class ReplayView : public QWidget
{
    Q_OBJECT

public:
    // Over `board`, following its size; without one, a window of its own.
    explicit ReplayView(GameReplay replay, QWidget *board = nullptr);

    const GameReplay &replay() const { return model; }
    // Moves the replay on by this much real time, as every frame does with the time since the last.
    void advance(std::chrono::milliseconds elapsed);

    // The clock line as it reads now: the game time, the replay's state and its speed.
    QString clockText() const;
    QString stateText() const;
    QString speedText() const;
    // What each group's line reads, top down: in the groups' order while the game plays, the
    // ranking at its end.
    QStringList groupLineTexts() const;
    QRect caveArea() const;
    QRect groupLine(int line) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QPushButton *addButton(const QString &text, void (ReplayView::*action)());
    void buildControls();
    void togglePause();
    void faster();
    void slower();
    void fromStart();
    void toEnd();
    void seekBy(std::chrono::milliseconds step);
    void seekTo(int milliseconds);
    void endReplay();
    void followReplay();

    std::vector<int> lineGroups() const;
    int unit() const;
    LargeBoard largeBoard() const;
    QRect clockArea() const;
    const QImage &cavePicture();
    void paintPaths(QImage &picture) const;

    GameReplay model;
    const int most; // the most treasure any group ends with: a bar's full length all game long
    QTimer frames;
    QElapsedTimer sinceFrame;
    QTimer endHold;
    QWidget *controls = nullptr;
    QPushButton *pauseButton = nullptr;
    QSlider *position = nullptr;
    QImage cave;        // at the cave's place and size in device pixels
    int caveEvents = -1; // the events its story held
    int shownEvents = -1;
    bool shownEnd = false;
};
