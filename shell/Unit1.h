// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/gamestate.h"
#include "platform/colordialog.h"
#include "ui_Unit1.h"
#include "ui_entrancescreen.h"
#include "ui_overviewscreen.h"
#include "ui_playscreen.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QValidator;
class TPanel;
struct ClockVerdict;
struct ConfigurationReading;
enum class ChargeResult;
struct Direction;

// The controls keep their form names; which is which, on which screen:
//   Panel3                               set-up    the first screen, shown once
//   RadioGroup1, RadioGroup1Click        set-up    "Návrat do jaskyne" or a new cave
//   Label37, Edit31                      set-up    "Heslo administrátora:" and its field
//   Button3, Button3Click                set-up    "Vstup"
//   Panel9                               set-up    the groups, shown for a new cave
//   Label38–41, 61, 62; Edit32–37        set-up    "1. skupina:" … and the names
//   Panel4–7, 10, 11; Panel4Click …      set-up    the six colour swatches
//   Panel1                               entrance  the login
//   LabelDruzina, ComboBox1              entrance  "Skupina:" and the name field
//   LabelHeslo, MaskE1                   entrance  "Heslo:" and the password
//   Button1, Button1Click                entrance  "Vstúpiť"
//   Panel2                               play      the group in the cave
//   Label1–30, Edit1–30                  play      "1." … "30.", the code fields
//   Button2, Button2Click; ProgressBar1  play      "Nabiť batérie" and its progress
//   BitBtnLeft, …Right, …Up, …Down       play      the four arrows, a step each
//   Label31, LabelBenzin                 play      "Svetlo:" and its value
//   Label32, LabelPeniaze                play      "Poklad:" and its value
//   Image3                               play      the group's own figure
//   Button4, Button4Click                play      "Zhasnúť"
//   Panel8                               overview  the administrator's overview
//   Image4                               overview  the table of the code words
//   Label54; Label46–49, 63, 64          overview  "Svetlo" and the groups' names
//   Label50–53, 59, 60                   overview  the groups' light
//   Button5, Button5Click                overview  "Späť"
//   Image5, Image1, Image2               window    banner, cave view, treasure chart
//   Image6, Image7                       window    the cave entrance's two layers
//   Label33–36, 55, 56                   window    the chart's names
//   Label42–45, 57, 58                   window    the chart's values
//   Timer1, Timer1Timer                  window    the clock
//   Oprograme1, Oprograme1Click          window    the menu's "O programe"
//   Pomocnik1, Pomocnik1Click            window    the menu's "Pomocník"
//   Hra1                                 window    the menu "Hra" (organiser/)
//
// The main window: the frame of the four screens, with the game's handlers. Handlers live in the
// folder of their subsystem (entrance/, cave/). The window's own controls and the set-up screen
// come from Unit1.ui and are made with the window; the other three screens' controls come from
// entrancescreen.ui, playscreen.ui and overviewscreen.ui and are made when the screen is first
// shown, so a start makes only what its first screen shows.
class TForm1 : public QMainWindow,
               private Ui::TForm1,
               private Ui::EntranceScreen,
               private Ui::PlayScreen,
               private Ui::OverviewScreen
{
    Q_OBJECT

public:
    // Runs the start-up steps; raises EConvertError for a limit.txt that is not a time.
    explicit TForm1(QWidget *parent = nullptr);

    // The drawings of the game, from the game state.
    void drawCave();
    void drawTreasureChart();
    void fillOverview();

    // Reads the folder's four files again, as the start-up does, messages included: the set-up
    // screen's game is prepared anew.
    void readConfiguration();

signals:
    // A login, a charge pass, a step or the end of a visit has run: what others show may be stale.
    void gameChanged();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Set-up screen.
    void Button3Click();
    void RadioGroup1Click();
    void Panel4Click();
    void Panel5Click();
    void Panel6Click();
    void Panel7Click();
    void Panel10Click();
    void Panel11Click();
    void chooseColor(int group);
    void startNewCave();
    void startGame();

    // Entrance and overview.
    void Button1Click();
    void enterCave(int group);
    void Button5Click();

    // Play screen.
    void Button2Click();
    std::optional<ChargeResult> chargeField(int code);
    void focusAfterCharge(QLineEdit *firstWrong);
    void markRedeemed(int code);
    void markOpen(int code);
    void BitBtnLeftClick();
    void BitBtnRightClick();
    void BitBtnUpClick();
    void BitBtnDownClick();
    void stepTo(Direction direction, const QString &edgeMessage);
    void showLightAndTreasure(const Group &group);
    void showLight(const Group &group);
    void Timer1Timer();
    void Button4Click();
    void sendOut(ClockVerdict verdict);
    void recordGameEnd(bool gameOver);
    void leaveCave(const QString &message);
    void showEntrance(QWidget *leaving);
    void updateCaptionSoon();

    // The organisers' menu "Hra", which organiser/ builds.
    void buildOrganiserMenu();

    // Shell.
    void useReading(const ConfigurationReading &reading);
    void loadEntranceLayers();
    void offerGroups();
    bool FormClose();
    void Oprograme1Click();
    void Pomocnik1Click();
    void bindEvents();
    void collectNumberedControls();
    void dressControls();
    void dressNewControls(QWidget *container);
    void centreOnScreen();
    void arrangeScreens();
    void buildScreen(QWidget *panel);
    void buildEntrance();
    void buildPlay();
    void buildOverview();
    void nameOverviewGroups();

    // A screen is shown visible and enabled, and hidden invisible and disabled; it is made first
    // if it is shown for the first time.
    void showScreen(QWidget *panel);
    static void hideScreen(QWidget *panel);
    static void focusFirstField(QWidget *panel);
    // The title of the screen now shown, from which the clock makes the caption.
    void setCaptionBase(const QString &title);

    TColorDialog ColorDialog1;
    QValidator *codePage = nullptr; // what every edit lets through: what the game can store
    QTimer Timer1; // the clock: first tick at once when the set-up enables it, then as each tick arms it
    bool gameEndRecorded = false; // the game's end is in the history, until a longer length lets it go on

    // The numbered controls, by the number of their code or group (entry 0 unused).
    std::array<QLineEdit *, CodeCount + 1> codeEdits {};
    std::array<QLabel *, CodeCount + 1> codeLabels {};
    std::array<QLineEdit *, GroupCount + 1> nameEdits {};
    std::array<TPanel *, GroupCount + 1> colorPanels {};
    std::array<QLabel *, GroupCount + 1> chartValueLabels {};
    std::array<QLabel *, GroupCount + 1> chartNameLabels {};
    std::array<QLabel *, GroupCount + 1> overviewNameLabels {};
    std::array<QLabel *, GroupCount + 1> overviewLightLabels {};
};

extern TForm1 *Form1;
