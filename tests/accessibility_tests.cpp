// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/silentmessages.h"
#include "support/formdriver.h"
#include "support/workingfolder.h"

#include "core/gamestate.h"
#include "core/historyevents.h"
#include "organiser/historywindow.h"
#include "platform/win1250.h"
#include "prepare/preparewindow.h"
#include "shell/Unit2.h"
#include "shell/gamehistory.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// Pictures kept for drawing the cave view, never shown on their own.
const QStringList NeverShown = {QStringLiteral("Image6"), QStringLiteral("Image7")};

// Panels and the radio group only hold controls; a screen reader names what is inside them.
bool isContainer(const QWidget *widget)
{
    const QMetaObject *kind = widget->metaObject();
    return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject
           || qobject_cast<const QGroupBox *>(widget);
}

// A button's caption or a label's text names it; a label that shows a picture has no text.
bool showsTextOfItsOwn(const QWidget *widget)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return !button->text().isEmpty();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->pixmap().isNull();
    return false;
}

// The controls of the form, from its containers down, without the parts inside a control.
QList<QWidget *> controlsIn(QWidget *container)
{
    QList<QWidget *> controls;
    for (QWidget *child : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (isContainer(child))
            controls += controlsIn(child);
        else
            controls << child;
    }
    return controls;
}

// The window after a game went through every screen once, so that every control of it is made.
class AccessibilityTest : public ::testing::Test
{
protected:
    AccessibilityTest() { goThroughEveryScreen(*form); }
    ~AccessibilityTest() override { resetGameState(); }

    WorkingFolder folder;
    SilentMessages messages;
    std::unique_ptr<QMainWindow> form = newMainWindow();
};

} // namespace

// Every control of the window that shows no text of its own carries a name a screen reader can say.
TEST_F(AccessibilityTest, EveryControlWithoutTextHasAName)
{
    const QList<QWidget *> controls = controlsIn(form->centralWidget());
    ASSERT_GT(controls.size(), 100);
    QStringList unnamed;
    for (QWidget *control : controls) {
        if (!showsTextOfItsOwn(control) && !NeverShown.contains(control->objectName())
            && control->accessibleName().isEmpty())
            unnamed << control->objectName();
    }
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u' ').toStdString();
}

// The arrows are named by their direction, and each numbered field and colour panel by its own
// number, the fifth colour panel (Panel10) by group 5.
TEST_F(AccessibilityTest, NumberedAndArrowControlsSayWhatTheyAre)
{
    const std::pair<const char *, const char *> cases[] = {
        {"BitBtnUp", "Hore"},
        {"BitBtnLeft", "Vľavo"},
        {"BitBtnRight", "Vpravo"},
        {"BitBtnDown", "Dole"},
        {"Edit1", "Kód 1"},
        {"Edit30", "Kód 30"},
        {"Edit32", "Názov 1. skupiny"},
        {"Edit37", "Názov 6. skupiny"},
        {"Panel7", "Farba 4. skupiny"},
        {"Panel10", "Farba 5. skupiny"},
        {"ComboBox1", "Názov skupiny"},
        {"MaskE1", "Heslo"},
    };
    for (const auto &[name, spoken] : cases) {
        QWidget *control = form->findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->accessibleName(), QString::fromUtf8(spoken)) << name;
    }
}

// Every control that the Tab key can reach looks different with the focus than without it, however
// the focus came: the default buttons ("Vstup", "Vstúpiť", "Nabiť batérie") and the colour panels too.
TEST_F(AccessibilityTest, EveryFocusableControlShowsTheFocus)
{
    const char *screens[] = {"Panel3", "Panel1", "Panel2", "Panel8"};
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QStringList unmarked;
    int checked = 0;
    for (const char *screen : screens) {
        for (const char *other : screens) {
            QWidget *panel = form->findChild<QWidget *>(QString::fromLatin1(other));
            panel->setVisible(panel->objectName() == QLatin1String(screen));
            panel->setEnabled(panel->isVisible());
        }
        for (QWidget *control : controlsIn(form->findChild<QWidget *>(QString::fromLatin1(screen)))) {
            if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisible())
                continue;
            control->clearFocus();
            const QImage without = control->grab().toImage();
            control->setFocus(Qt::OtherFocusReason);
            EXPECT_TRUE(control->hasFocus()) << control->objectName().toStdString();
            if (control->grab().toImage() == without)
                unmarked << control->objectName() + u'/' + control->metaObject()->className();
            ++checked;
        }
    }
    EXPECT_GT(checked, 50);
    EXPECT_TRUE(unmarked.isEmpty()) << unmarked.join(u' ').toStdString();
}

namespace {

// Roles of what only holds other controls; a screen reader passes over them to what they hold.
bool holdsOthers(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Client:
    case QAccessible::Pane:
    case QAccessible::Grouping:
    case QAccessible::Window:
    case QAccessible::Dialog:
    case QAccessible::Border:
    case QAccessible::Whitespace:
    case QAccessible::Separator:
        return true;
    default:
        return false;
    }
}

// A menu bar and a scroll bar are known by their role, and a label without text shows nothing.
bool saysNothing(QAccessible::Role role)
{
    return role == QAccessible::MenuBar || role == QAccessible::ScrollBar || role == QAccessible::StaticText;
}

// The widget a person sees at a point of the window: the last shown child in the stacking order,
// mouse-transparent ones included, down to the innermost.
QWidget *seenAt(QWidget *widget, QPoint point)
{
    const QList<QWidget *> children = widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (!(*child)->isWindow() && (*child)->isVisible() && (*child)->geometry().contains(point))
            return seenAt(*child, point - (*child)->pos());
    }
    return widget;
}

// Whether a point of a control lies outside one of its parents, scrolled out of view.
bool scrolledAway(const QWidget *control, QPoint point)
{
    for (const QWidget *inner = control; !inner->isWindow(); inner = inner->parentWidget()) {
        point = inner->mapToParent(point);
        if (!inner->parentWidget()->rect().contains(point))
            return true;
    }
    return false;
}

// What a screen reader hears of one window, as faults: a control reported as showing that lies
// hidden under another, a control without a name, a control whose role says nothing of what it
// does (a bare frame or area with nothing in it).
class AccessibleWalk
{
public:
    explicit AccessibleWalk(const QString &screen)
        : screen(screen)
    {
    }

    void walk(QAccessibleInterface *node, QWidget *window)
    {
        const QAccessible::State state = node->state();
        if (state.invisible)
            return;
        const QString name = node->text(QAccessible::Name);
        const QAccessible::Role role = node->role();
        auto *widget = qobject_cast<QWidget *>(node->object());
        const QString label = QStringLiteral("%1/%2(%3 %4)")
                                  .arg(screen, widget ? widget->objectName() : QString(), QString::number(role, 16), name);
        if (widget && !state.offscreen && widget != window && !scrolledAway(widget, widget->rect().center())) {
            const QWidget *seen = seenAt(window, widget->mapTo(window, widget->rect().center()));
            if (seen != widget && !widget->isAncestorOf(seen))
                faults << label + QStringLiteral(" covered by ") + seen->objectName();
        }
        if (holdsOthers(role)) {
            if (node->childCount() == 0 && widget != window)
                faults << label + QStringLiteral(" holds nothing");
        } else if (name.trimmed().isEmpty() && !saysNothing(role)) {
            faults << label + QStringLiteral(" has no name");
        }
        for (int child = 0; child < node->childCount(); ++child)
            walk(node->child(child), window);
    }

    void walkWindow(QWidget *window) { walk(QAccessible::queryAccessibleInterface(window), window); }

    QString screen;
    QStringList faults;
};

class AccessibleScreens : public FormDriver
{
protected:
    QStringList faultsOf(const QString &screen, QWidget *window)
    {
        QApplication::processEvents();
        AccessibleWalk walk(screen);
        walk.walkWindow(window);
        return walk.faults;
    }
};

} // namespace

// Every screen of the game as a screen reader walks it, with the about box, the preparation window
// and the history's: whatever it reports as showing can be seen, and each control has a name and a
// role.
TEST_F(AccessibleScreens, EveryScreenSaysWhatIsSeenAndWhatEachControlDoes)
{
    QStringList faults = faultsOf(QStringLiteral("set-up"), form.get());
    startNewCave();
    faults += faultsOf(QStringLiteral("entrance"), form.get());
    loginGroup(1);
    faults += faultsOf(QStringLiteral("play"), form.get());
    click("Button4");
    login(QStringLiteral("admin"), win1250::toUnicode(adminPassword));
    faults += faultsOf(QStringLiteral("overview"), form.get());
    TForm2 about;
    about.show();
    faults += faultsOf(QStringLiteral("about"), &about);
    PrepareWindow preparation;
    preparation.show();
    faults += faultsOf(QStringLiteral("preparation"), &preparation);
    gameHistory().record(1, history::Login);
    gameHistory().record(1, history::Charge, history::chargeDetails({{3}, {{5, QStringLiteral("ľadovec")}}}));
    HistoryWindow events(form.get());
    events.show();
    faults += faultsOf(QStringLiteral("history"), &events);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// The set-up's colour swatches are buttons named after their group, and the login's name field
// and the edit inside it are named for what they hold, not by the name typed into them.
TEST_F(AccessibleScreens, SwatchesAndTheNameFieldSayWhatTheyAre)
{
    const char *swatches[] = {"Panel4", "Panel5", "Panel6", "Panel7", "Panel10", "Panel11"};
    for (int group = 1; group <= GroupCount; ++group) {
        QAccessibleInterface *swatch = QAccessible::queryAccessibleInterface(control<QWidget>(swatches[group - 1]));
        EXPECT_EQ(swatch->role(), QAccessible::Button) << group;
        EXPECT_EQ(swatch->text(QAccessible::Name), QStringLiteral("Farba %1. skupiny").arg(group));
        EXPECT_TRUE(swatch->actionInterface() && swatch->actionInterface()->actionNames().contains(
                        QAccessibleActionInterface::pressAction()))
            << group;
    }
    startNewCave();
    auto *nameField = control<QComboBox>("ComboBox1");
    nameField->setCurrentText(QStringLiteral("admin"));
    for (QWidget *field : {static_cast<QWidget *>(nameField), static_cast<QWidget *>(nameField->lineEdit())}) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name),
                  QString::fromUtf8("Názov skupiny"))
            << field->metaObject()->className();
    }
}
