// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Unit1.h"

#include "core/configuration.h"
#include "core/fileset.h"
#include "core/historyevents.h"
#include "core/preparedgroups.h"
#include "core/savedgame.h"
#include "core/sentences.h"
#include "drawing/cavedrawing.h"
#include "platform/accessibleroles.h"
#include "platform/focusmark.h"
#include "platform/formfont.h"
#include "platform/messages.h"
#include "platform/namefield.h"
#include "platform/owncolors.h"
#include "platform/passwordchar.h"
#include "platform/placement.h"
#include "platform/sharppicture.h"
#include "platform/win1250.h"
#include "platform/win1250validator.h"
#include "shell/Unit2.h"
#include "shell/arrowkeys.h"
#include "shell/autosize.h"
#include "shell/coveringpanel.h"
#include "shell/defaultbutton.h"
#include "shell/game.h"
#include "shell/gamehistory.h"
#include "shell/helpwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>


TForm1 *Form1 = nullptr;

namespace {

// The secret fields have always shown the toolkit's own face and grey frame, not the form's.
void dressAsSecret(QLineEdit *edit)
{
    showAsStars(edit);
    edit->setFont(QApplication::font(edit));
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Window, QApplication::palette(edit).color(QPalette::Window));
    edit->setPalette(palette);
}

// Names for screen readers of numbered controls that show no text of their own: "%1" is the number.
template<typename Control, std::size_t Size>
void nameForScreenReaders(const std::array<Control *, Size> &numbered, const QString &name)
{
    for (std::size_t number = 1; number < Size; ++number)
        numbered[number]->setAccessibleName(name.arg(number));
}

// The four files over the values the game holds now: the built-in ones at the start.
ConfigurationReading readWorkingFolder()
{
    // A preparation killed while it saved the four files left them for the next start to finish.
    finishFileSet(".");
    return readConfigurationFiles(currentConfiguration());
}

void showMessages(const QStringList &texts)
{
    for (const QString &text : texts)
        ShowMessage(text);
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
    // Value-initialised: the controls of a screen not yet made are null until it is first shown.
    , Ui::TForm1()
    , Ui::EntranceScreen()
    , Ui::PlayScreen()
    , Ui::OverviewScreen()
    , Timer1(this)
{
    // Before the controls exist: a control with a style sheet keeps the font it was made with.
    setFont(formFont(11));
    installAccessibleRoles();
    Ui::TForm1::setupUi(this);
    collectNumberedControls();
    dressControls();
    bindEvents();
    buildOrganiserMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    new AutoSize(clientArea);

    // Messages open over this window once it shows, before that over none.
    setMessageWindow(this);
    const ConfigurationReading reading = readWorkingFolder();
    showMessages(reading.limitMessages);
    // Ends the start-up, before any other file is reported; the program's entry shows it.
    if (reading.limitError)
        throw *reading.limitError;
    centreOnScreen();
    arrangeScreens();
    // The administrator starts by typing the password.
    Edit31->setFocus();
    Image1->canvasFont().font = caveViewFont();
    gameReady = false;
    setWindowTitle(sentence::SetUpCaption);
    setApplicationTitle(sentence::SetUpCaption);
    // Last, so that a missing file is reported under the window's caption, before the window shows.
    showMessages(reading.messages);
    useReading(reading);
}

void TForm1::useReading(const ConfigurationReading &reading)
{
    useConfiguration(reading.configuration);
    offerGroups();
}

// The groups prepared the day before, which the administrator can still change here.
void TForm1::offerGroups()
{
    const std::optional<PreparedGroups> prepared = readPreparedGroups();
    if (!prepared)
        return;
    for (int group = 1; group <= GroupCount; ++group) {
        nameEdits[group]->setText((*prepared)[group].name);
        colorPanels[group]->setColor((*prepared)[group].color);
    }
}

void TForm1::readConfiguration()
{
    const ConfigurationReading reading = readWorkingFolder();
    // A limit.txt that is no time is said as at the start, where it would end the program; here
    // the game keeps the built-in hour.
    showMessages(reading.allMessages());
    useReading(reading);
}

void TForm1::collectNumberedControls()
{
    nameEdits = {nullptr, Edit32, Edit33, Edit34, Edit35, Edit36, Edit37};
    colorPanels = {nullptr, Panel4, Panel5, Panel6, Panel7, Panel10, Panel11};
    chartValueLabels = {nullptr, Label42, Label43, Label44, Label45, Label57, Label58};
    chartNameLabels = {nullptr, Label33, Label34, Label35, Label36, Label55, Label56};
}

// What the form's file cannot say: the game's own colours, pixel-sized fonts of the families
// this machine has, the pictures, the code page of the texts and the screens' default buttons.
void TForm1::dressControls()
{
    keepOwnColors(clientArea, backgroundColor);
    clientArea->setAutoFillBackground(true);

    codePage = new Win1250Validator(this);
    dressNewControls(this);
    for (int group = 1; group <= GroupCount; ++group)
        chartNameLabels[group]->setFont(formFont(9));
    Label37->setFont(formFont(13, true, QStringLiteral("MS Sans Serif")));
    fitTextToWidth(Label37);

    const PreparedGroups offered = offeredGroups();
    for (int group = 1; group <= GroupCount; ++group)
        colorPanels[group]->setColor(offered[group].color);
    nameForScreenReaders(nameEdits, sentence::GroupNameFieldName);
    nameForScreenReaders(colorPanels, sentence::GroupColorName);
    new SharpPicture(Image5, QStringLiteral(":/assets/banner.bmp"), QStringLiteral(":/assets/banner@%1x.jpg"));

    // Each group's colour follows its name, so Tab walks the set-up row by row.
    for (int group = 1; group <= GroupCount; ++group)
        setTabOrder(nameEdits[group], colorPanels[group]);

    setDefaultButton(Panel3, Button3);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    // The clock sleeps until the moment its caption or a verdict changes, so it must wake on time.
    Timer1.setTimerType(Qt::PreciseTimer);
}

// What every control needs that its form's file cannot say, for the controls in `container`.
void TForm1::dressNewControls(QWidget *container)
{
    // Names are the groups' own words: no label reads them as markup.
    for (QLabel *label : container->findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    // Every edit, the combo box's own included: what is typed is what the game can store.
    for (QLineEdit *edit : container->findChildren<QLineEdit *>()) {
        edit->setValidator(codePage);
        if (edit->echoMode() == QLineEdit::Password)
            dressAsSecret(edit);
    }
    showFocusMarks(container);
}

void TForm1::bindEvents()
{
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(RadioGroup1, &TRadioGroup::clicked, this, &TForm1::RadioGroup1Click);
    connect(Panel4, &TPanel::clicked, this, &TForm1::Panel4Click);
    connect(Panel5, &TPanel::clicked, this, &TForm1::Panel5Click);
    connect(Panel6, &TPanel::clicked, this, &TForm1::Panel6Click);
    connect(Panel7, &TPanel::clicked, this, &TForm1::Panel7Click);
    connect(Panel10, &TPanel::clicked, this, &TForm1::Panel10Click);
    connect(Panel11, &TPanel::clicked, this, &TForm1::Panel11Click);
    connect(&Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Oprograme1, &QAction::triggered, this, &TForm1::Oprograme1Click);
    // The keys every desktop program knows, named outright: some platforms bind no key to Quit.
    Pomocnik1->setShortcut(Qt::Key_F1);
    connect(Pomocnik1, &QAction::triggered, this, &TForm1::Pomocnik1Click);
    // Ctrl+Q takes the close box's path, so it saves, scolds and asks the same way.
    connect(new QShortcut(Qt::CTRL | Qt::Key_Q, this), &QShortcut::activated, this, &QWidget::close);
    // The caption shows for as long as saving fails; the failure is said when it begins, within the save.
    connect(&saveStatus(), &SaveStatus::failingChanged, this, &TForm1::updateCaptionSoon);
    connect(&saveStatus(), &SaveStatus::failingChanged, this, [](bool failing) {
        if (failing)
            ShowMessage(sentence::SaveFailed);
    });
    // Said once the handler that found it out has run: a box opened in the middle of a step would
    // let the clock run before its save.
    connect(&gameHistory(), &GameHistory::notWritten, this,
            [] { ShowMessage(sentence::HistoryNotWritten.arg(HistoryFile)); }, Qt::QueuedConnection);
    // Every save that failed, so the history says which of its events data.txt does not hold.
    connect(&saveStatus(), &SaveStatus::notWritten, this,
            [] { gameHistory().record(0, history::SaveFailed, SavedGameFile); });
}

// Centred by the size the window has before the set-up screen shrinks it, in the part of its
// screen that panels and docks leave free.
void TForm1::centreOnScreen()
{
    move(placementIn(screen()->availableGeometry(), frameSize()));
}

// The set-up screen comes first and fills everything below the banner; the other three wait
// hidden, the overview on the play screen's place.
void TForm1::arrangeScreens()
{
    hideScreen(Panel1);
    hideScreen(Panel2);
    Panel8->setGeometry(Panel2->geometry());
    hideScreen(Panel8);
    Panel3->setGeometry(QRect(Panel1->pos(), QSize(clientArea->width(), clientArea->height() - Image5->height())));
    hideWhatLiesUnder(Panel3);
}

void TForm1::showScreen(QWidget *panel)
{
    buildScreen(panel);
    panel->setEnabled(true);
    panel->setVisible(true);
}

// A start shows the set-up screen alone: each of the other screens is made when first shown.
void TForm1::buildScreen(QWidget *panel)
{
    if (panel == Panel1 && !ComboBox1)
        buildEntrance();
    else if (panel == Panel2 && !Button2)
        buildPlay();
    else if (panel == Panel8 && !Button5)
        buildOverview();
}

void TForm1::buildEntrance()
{
    Ui::EntranceScreen::setupUi(Panel1);
    dressNewControls(Panel1);
    setDefaultButton(Panel1, Button1);
    makeNameField(ComboBox1, MaskE1);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    // Connected after the handler, so it is emitted once the handler has run.
    connect(Button1, &QPushButton::clicked, this, &TForm1::gameChanged);
}

void TForm1::buildPlay()
{
    Ui::PlayScreen::setupUi(Panel2);
    for (int code = 1; code <= CodeCount; ++code) {
        codeEdits[code] = Panel2->findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(code));
        codeLabels[code] = Panel2->findChild<QLabel *>(QStringLiteral("Label%1").arg(code));
    }
    nameForScreenReaders(codeEdits, sentence::CodeFieldName);
    dressNewControls(Panel2);
    setDefaultButton(Panel2, Button2);
    bindArrowKeys(Panel2, BitBtnLeft, BitBtnRight, BitBtnUp, BitBtnDown);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(BitBtnLeft, &QPushButton::clicked, this, &TForm1::BitBtnLeftClick);
    connect(BitBtnRight, &QPushButton::clicked, this, &TForm1::BitBtnRightClick);
    connect(BitBtnUp, &QPushButton::clicked, this, &TForm1::BitBtnUpClick);
    connect(BitBtnDown, &QPushButton::clicked, this, &TForm1::BitBtnDownClick);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    // Connected after the handlers, so it is emitted once they have run.
    for (QPushButton *changer : {Button2, BitBtnLeft, BitBtnRight, BitBtnUp, BitBtnDown, Button4})
        connect(changer, &QPushButton::clicked, this, &TForm1::gameChanged);
}

void TForm1::buildOverview()
{
    Ui::OverviewScreen::setupUi(Panel8);
    overviewNameLabels = {nullptr, Label46, Label47, Label48, Label49, Label63, Label64};
    overviewLightLabels = {nullptr, Label50, Label51, Label52, Label53, Label59, Label60};
    dressNewControls(Panel8);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    nameOverviewGroups();
}

// Typing goes on in the screen's first field, so each screen can be used from the keyboard alone.
void TForm1::focusFirstField(QWidget *panel)
{
    for (QWidget *next = panel->nextInFocusChain(); next != panel; next = next->nextInFocusChain()) {
        if (panel->isAncestorOf(next) && next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void TForm1::hideScreen(QWidget *panel)
{
    panel->setVisible(false);
    panel->setEnabled(false);
}

void TForm1::setCaptionBase(const QString &title)
{
    captionBase = win1250::fromUnicode(title);
    updateCaptionSoon();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    event->setAccepted(FormClose());
}

// Whether the window may close: it always may, unless the game could not be saved and whoever
// closes it chooses to stay rather than lose the unsaved game.
bool TForm1::FormClose()
{
    if (gameReady && !saveGame() && !askQuestion(sentence::CloseUnsaved, sentence::CloseAnyway, sentence::StayOpen))
        return false;
    gameHistory().record(currentGroup, history::ProgramClosed);
    if (currentGroup != 0)
        ShowMessage(sentence::ClosedWithGroupInside);
    return true;
}

// A click on this window while the about box holds it hands the keyboard to the box, so that
// Escape still closes it.
void TForm1::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && Form2 && Form2->isVisible())
        Form2->activateWindow();
}

// Showing the box returns at once, so the clock goes on; only the main window stops taking input.
// The box belongs to this window, so a window manager keeps it above this one: it cannot get lost
// behind the window it holds.
void TForm1::Oprograme1Click()
{
    Form2->holdUntilClosed(this);
    Form2->winId(); // makes the box's native window, which is given its owner
    Form2->windowHandle()->setTransientParent(windowHandle());
    Form2->show();
}

// One help window, brought to the front when asked for again.
void TForm1::Pomocnik1Click()
{
    auto *help = findChild<HelpWindow *>();
    if (!help)
        help = new HelpWindow(this);
    help->show();
    help->raise();
    help->activateWindow();
}

int runGame()
{
    TForm1 mainWindow;
    Form1 = &mainWindow;
    TForm2 aboutBox;
    Form2 = &aboutBox;
    mainWindow.show();
    // Once the folder is this copy's own and the window is on the screen: a synced line would
    // hold up its first frame.
    QTimer::singleShot(0, [] { gameHistory().record(0, history::ProgramStarted); });
    return QApplication::exec();
}

// Compiled here rather than with every other class, so a change to the window rebuilds only its own.
#include "moc_Unit1.cpp"
